import QtQuick

Item { width: Theme.w; height: Theme.h }
