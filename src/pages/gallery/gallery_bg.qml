import QtQuick
import Theme

FullScreen {}
