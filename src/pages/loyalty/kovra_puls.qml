import QtQuick
import Theme

Sheet {}
