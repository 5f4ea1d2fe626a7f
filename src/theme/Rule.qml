import QtQuick

// A hairline that stays visible at any scale.
Rectangle { width: Theme.w; height: 1; color: Theme.line; antialiasing: true }
