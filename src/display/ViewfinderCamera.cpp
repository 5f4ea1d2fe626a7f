/*
 * Takes a single photo with Qt Multimedia. `capture` returns a subscription that keeps a `Shot`
 * alive, and the `Shot` opens the viewfinder and starts the camera as it is built. Back, the
 * cancel button, a saved photo, an error and the timeout all end in `finish`, which takes the
 * viewfinder down before it reports the outcome.
 */
#include "display/ViewfinderCamera.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTemporaryDir>

namespace kovra {
namespace {

/// Qt says nothing of a camera that did not open or has died: its photo simply never comes.
constexpr Duration longestExposure = 8s;

/// One use of the camera, from opening the viewfinder to a photo, a cancel or an error.
class Shot : public QObject {
public:
    Shot(Display& display, Camera::Outcomes outcomes)
        : clock(display.clock), outcomes(std::move(outcomes)),
          viewfinder(display.create("Viewfinder", display.dialogLayer())) {
        // `this->` is needed: the plain name means the constructor's parameter, which has been
        // moved from.
        const auto cancel = [this] { finish(this->outcomes.cancelled); };
        const auto fail = [this](const QString& reason) {
            finish(std::bind_front(this->outcomes.failed, reason));
        };
        QQuickItem* shutter = childOf(viewfinder.get(), "shutter");

        controls.push_back(display.back.capture(cancel));
        controls.push_back(
            onSignal(childOf(viewfinder.get(), "cancel"), SIGNAL(clicked()), [&display, cancel] {
                display.touch.ignoreSecondTap();
                cancel();
            }));
        controls.push_back(onSignal(shutter, SIGNAL(clicked()), [this, shutter, fail] {
            // One exposure per shot: a second click would start another capture and another
            // timeout.
            shutter->setEnabled(false);
            // The time runs from the shutter, so the user may aim for as long as they like.
            controls.push_back(clock.after(longestExposure, [fail] { fail("The camera does not respond"); }));
            stills.captureToFile(folder.filePath("photo.jpg"));
        }));
        connect(&stills, &QImageCapture::imageSaved, this,
                [this](int, const QString& file) { finish(std::bind_front(this->outcomes.taken, file)); });
        connect(&stills, &QImageCapture::errorOccurred, this,
                [fail](int, QImageCapture::Error, const QString& reason) { fail(reason); });
        connect(&camera, &QCamera::errorOccurred, this,
                [fail](QCamera::Error, const QString& reason) { fail(reason); });

        pipeline.setCamera(&camera);
        pipeline.setImageCapture(&stills);
        pipeline.setVideoOutput(childOf(viewfinder.get(), "video"));
        camera.start();
    }

private:
    /// The first outcome counts. It is told from the clock, outside the camera's own calls.
    void finish(Action outcome) {
        if (finishing) return;
        // Being set, `finishing` turns away later outcomes, such as an error after the photo. The
        // delay also lets the click handler that called this return before `controls.clear()`
        // destroys it.
        finishing = clock.after(0ms, [this, outcome = std::move(outcome)] {
            controls.clear();
            camera.stop();
            // The pipeline has to let go of the video item before the viewfinder that holds it is
            // destroyed.
            pipeline.setVideoOutput(nullptr);
            viewfinder.reset();
            // Comes last, since the receiver may drop the subscription and with it this object.
            outcome();
        });
    }

    Clock& clock;
    Camera::Outcomes outcomes;
    Subscription finishing;
    // Deleted with its content when the shot ends, so the receiver must read or copy the photo
    // before it drops the subscription.
    QTemporaryDir folder;
    // Members are destroyed from the bottom up: the pipeline goes before the camera, the stills
    // and the video item that it uses.
    Symbol viewfinder;
    QCamera camera;
    QImageCapture stills;
    QMediaCaptureSession pipeline;
    std::vector<Subscription> controls;
};

} // namespace

bool ViewfinderCamera::isSupported() const {
    // Asked afresh at each call, so a camera plugged in later counts.
    return !QMediaDevices::videoInputs().isEmpty();
}

Subscription ViewfinderCamera::capture(Outcomes outcomes) {
    return Subscription::keeping(std::make_unique<Shot>(display, std::move(outcomes)));
}

} // namespace kovra
