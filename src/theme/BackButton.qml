import QtQuick

IconButton { x: 12; y: Theme.headerHeight; icon: "arrow_back" }
