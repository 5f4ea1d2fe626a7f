import QtQuick
import QtWebView

// Turns the web view's load reports, whose type C++ cannot see, into plain signals.
WebView {
    property url headingFor
    signal drawn
    signal succeeded
    signal failed

    onLoadProgressChanged: runJavaScript("document.body?.hasChildNodes()", filled => { if (filled) drawn() })
    onLoadingChanged: request => {
        if (request.status === WebView.LoadStartedStatus) headingFor = request.url
        if (request.status === WebView.LoadSucceededStatus) succeeded()
        if (request.status === WebView.LoadFailedStatus) failed()
    }
}
