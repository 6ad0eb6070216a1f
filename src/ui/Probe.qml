import QtQuick
Item { property UiProbe p: UiProbe {} }
