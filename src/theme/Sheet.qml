import QtQuick

// The paper of a page and its title. It leaves the header's band free.
FullScreen {
    property alias title: heading.text

    Rectangle { y: Theme.headerHeight; width: Theme.w; height: Theme.h - y; color: Theme.paper }
    Title { id: heading }
}
