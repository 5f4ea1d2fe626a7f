// A GStreamer plug-in that offers one camera, which Qt takes for hardware. Its pictures come from the
// pipeline that KOVRA_TEST_CAMERA describes.
#include <gst/gst.h>

namespace {

// GStreamer calls this through create_element when the camera is opened. TRUE gives the bin ghost
// pads for whatever pads the description leaves unlinked, so the whole pipeline can be linked like
// a single source element.
GstElement* makeSource(GstDevice*, const gchar*) {
    return gst_parse_bin_from_description(g_getenv("KOVRA_TEST_CAMERA"), TRUE, nullptr);
}

GList* listCameras(GstDeviceProvider*) {
    // GObject takes a type name once per process, and a provider may be probed repeatedly, so the
    // static keeps the type from the first call.
    static const GType type = g_type_register_static_simple(
        GST_TYPE_DEVICE, "KovraCamera", sizeof(GstDeviceClass),
        [](gpointer kind, gpointer) { GST_DEVICE_CLASS(kind)->create_element = makeSource; },
        sizeof(GstDevice), nullptr, {});
    g_autoptr(GstCaps) caps =
        gst_caps_from_string("video/x-raw, format=YUY2, width=640, height=480, framerate=15/1");
    g_autoptr(GstStructure) properties =
        gst_structure_new_from_string("camera, device.path=kovra-test, is-default=true");
    // The device keeps its own hold on the caps and properties, so g_autoptr can let go of both on
    // return.
    return g_list_append(nullptr,
                         g_object_new(type, "display-name", "Test camera", "device-class", "Video/Source",
                                      "caps", caps, "properties", properties, nullptr));
}

gboolean registerProvider(GstPlugin* plugin) {
    const GType type = g_type_register_static_simple(
        GST_TYPE_DEVICE_PROVIDER, "KovraCameraProvider", sizeof(GstDeviceProviderClass),
        [](gpointer kind, gpointer) {
            GstDeviceProviderClass* provider = GST_DEVICE_PROVIDER_CLASS(kind);
            // With a probe and no start function, the camera is listed when asked for and never
            // announced as newly plugged in.
            provider->probe = listCameras;
            gst_device_provider_class_set_static_metadata(provider, "Test camera", "Video/Source",
                                                          "Stands in for a camera", "Kovra");
        },
        sizeof(GstDeviceProvider), nullptr, {});
    return gst_device_provider_register(plugin, "testcamera", GST_RANK_PRIMARY, type);
}

} // namespace

// GST_PLUGIN_DEFINE uses PACKAGE itself, so the macro has to exist before it.
#define PACKAGE "kovra"
GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, testcamera, "Stands in for a camera",
                  registerProvider, "1", GST_LICENSE_UNKNOWN, PACKAGE, PACKAGE)
