import QtQuick
import Theme

BackButton {}
