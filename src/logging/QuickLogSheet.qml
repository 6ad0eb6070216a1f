import QtQuick
import QtQuick.Controls.Basic as C
import QtQuick.Layouts
import QtQuick.Templates as T
import Tivanel.Ui
import Tivanel.Logging

// The sheet that logs one reading or corrects one: the value large with its live status, the
// slider and step buttons, the time, and the optional details. Give `editingId` at creation
// (empty for a new reading); closeRequested() asks the host to close the sheet.
Rectangle {
    id: sheet

    property string editingId: ""
    readonly property alias model: logModel
    signal closeRequested()

    implicitWidth: 390
    implicitHeight: 832
    color: Theme.appBackground

    QuickLogModel {
        id: logModel
        context: App
        editingId: sheet.editingId
        onCloseRequested: sheet.closeRequested()
    }

    // The round minus and plus buttons beside the slider.
    component StepButton: T.AbstractButton {
        id: stepButton
        property string symbol
        implicitWidth: 44
        implicitHeight: 44
        opacity: down ? 0.6 : 1
        background: Rectangle {
            radius: width / 2
            color: Theme.cardRaisedFill
        }
        contentItem: SymbolIcon {
            name: stepButton.symbol
            // The icon font's glyphs sit small in their box: a third larger matches the headline.
            size: Math.round(Theme.fontHeadline.pixelSize * 4 / 3)
            color: Theme.brandMint
        }
    }

    // The compact buttons that show the date and the clock time of the reading.
    component PickerChip: T.AbstractButton {
        id: chip
        implicitWidth: implicitContentWidth + 22
        implicitHeight: 34
        opacity: down ? 0.6 : 1
        background: Rectangle {
            radius: 8
            color: Qt.rgba(0.46, 0.46, 0.5, Theme.dark ? 0.24 : 0.12)
        }
        contentItem: Text {
            text: chip.text
            font: Theme.fontLabel
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // A caption over a text field of the details section.
    component DetailField: ColumnLayout {
        id: field
        property string label
        property alias text: input.text
        property alias input: input
        property bool numeric: false
        signal edited(string text)
        Layout.fillWidth: true
        spacing: 4

        CaptionLabel {
            text: field.label
        }
        T.TextField {
            id: input
            Layout.fillWidth: true
            implicitHeight: contentHeight + topPadding + bottomPadding
            topPadding: 8
            bottomPadding: 8
            leftPadding: 12
            rightPadding: 12
            font: Theme.fontBody
            color: Theme.textPrimary
            selectionColor: Theme.withAlpha(Theme.brandMint, 0.4)
            selectedTextColor: Theme.textPrimary
            verticalAlignment: TextInput.AlignVCenter
            inputMethodHints: field.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
            onTextEdited: field.edited(text)
            background: Rectangle {
                radius: 12
                color: Theme.cardRaisedFill
            }
        }
    }

    // One wheel of the time picker, over texts the model gives.
    component Wheel: C.Tumbler {
        id: wheel
        Layout.fillWidth: true
        implicitHeight: 160
        visibleItemCount: 5
        delegate: Text {
            required property string modelData
            required property int index
            text: modelData
            font: Theme.fontLabel
            color: Theme.textPrimary
            opacity: 1.0 - Math.abs(C.Tumbler.displacement) / (wheel.visibleItemCount / 2)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // Navigation bar: the cancel button and the inline title.
    Item {
        id: navBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 52

        Text {
            objectName: "sheetTitle"
            anchors.centerIn: parent
            text: logModel.title
            font: Theme.plain(17, Font.DemiBold)
            color: Theme.textPrimary
        }

        T.AbstractButton {
            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: implicitContentWidth
            implicitHeight: 44
            opacity: down ? 0.5 : 1
            onClicked: logModel.cancel()
            contentItem: Text {
                text: qsTr("Cancel")
                font: Theme.plain(17, Font.Normal)
                color: Theme.brandMint
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "sheetScroller"
        anchors.top: navBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: content.implicitHeight + 32 + bottomBar.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: content
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 20

            // 1. The value, its unit, the live status and the warnings.
            ColumnLayout {
                id: valueBlock
                objectName: "valueBlock"
                Layout.fillWidth: true
                // A column is otherwise no wider than its widest child.
                Layout.maximumWidth: Infinity
                spacing: 8

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 6

                    Text {
                        id: valueLabel
                        objectName: "valueText"
                        Layout.alignment: Qt.AlignBaseline
                        text: logModel.valueText
                        font: Theme.rounded(56, Font.Bold)
                        color: Theme.textPrimary

                        // The digits roll: in from below when the value grows, from above when it falls.
                        // Not for the value the sheet opens with (the model loads before this completes).
                        property real lastValue: 0
                        property bool rolls: false
                        Component.onCompleted: {
                            lastValue = logModel.value
                            rolls = true
                        }
                        transform: Translate { id: roll }
                        onTextChanged: {
                            if (!rolls)
                                return
                            roll.y = logModel.value >= lastValue ? 10 : -10
                            opacity = 0.4
                            lastValue = logModel.value
                            rollIn.restart()
                        }
                        ParallelAnimation {
                            id: rollIn
                            NumberAnimation { target: roll; property: "y"; to: 0; duration: 350; easing.type: Easing.OutCubic }
                            NumberAnimation { target: valueLabel; property: "opacity"; to: 1; duration: 350; easing.type: Easing.OutCubic }
                        }
                    }
                    Text {
                        objectName: "unitText"
                        Layout.alignment: Qt.AlignBaseline
                        text: logModel.unitText
                        font: Theme.fontHeadline
                        color: Theme.textSecondary
                    }
                }

                RangePill {
                    objectName: "statusPill"
                    Layout.alignment: Qt.AlignHCenter
                    visible: logModel.hasStatus
                    status: logModel.status
                }

                Text {
                    objectName: "unusualWarning"
                    Layout.alignment: Qt.AlignHCenter
                    visible: logModel.showUnusualWarning
                    text: qsTr("That reading looks unusual — double-check?")
                    font: Theme.fontCaption
                    color: Theme.statusLow
                }

                Text {
                    objectName: "saveError"
                    Layout.fillWidth: true
                    visible: logModel.saveError !== ""
                    text: logModel.saveError
                    font: Theme.fontFootnote
                    color: Theme.danger
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }

            // 2. The slider and the step buttons.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 12

                T.Slider {
                    id: slider
                    objectName: "valueSlider"
                    Layout.fillWidth: true
                    implicitHeight: 32
                    from: logModel.minimum
                    to: logModel.maximum
                    stepSize: logModel.step
                    snapMode: T.Slider.SnapAlways
                    value: logModel.value
                    onMoved: logModel.setSliderValue(value)

                    background: Item {
                        x: slider.leftPadding
                        y: slider.topPadding + (slider.availableHeight - height) / 2
                        width: slider.availableWidth
                        height: 4
                        Rectangle {
                            anchors.fill: parent
                            radius: 2
                            color: Theme.separatorLine
                        }
                        Rectangle {
                            width: slider.visualPosition * parent.width
                            height: parent.height
                            radius: 2
                            color: Theme.brandMint
                        }
                    }
                    handle: Rectangle {
                        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                        y: slider.topPadding + (slider.availableHeight - height) / 2
                        width: 28
                        height: 28
                        radius: 14
                        color: "#FFFFFF"
                        border.width: 0.5
                        border.color: Qt.rgba(0, 0, 0, 0.06)
                        SoftShadow {
                            z: -1
                            x: -extent
                            y: -extent + 3
                            width: parent.width + 2 * extent
                            height: parent.height + 2 * extent
                            radius: 14
                            blur: 8
                            color: Qt.rgba(0, 0, 0, 0.15)
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    StepButton {
                        objectName: "minusButton"
                        symbol: "minus"
                        onClicked: logModel.stepDown()
                    }
                    Item { Layout.fillWidth: true }
                    Text {
                        text: qsTr("Slide or tap to set")
                        font: Theme.fontCaption
                        color: Theme.textTertiary
                    }
                    Item { Layout.fillWidth: true }
                    StepButton {
                        objectName: "plusButton"
                        symbol: "plus"
                        onClicked: logModel.stepUp()
                    }
                }
            }

            // 3. Date and time.
            TivanelCard {
                Layout.fillWidth: true

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Time")
                        font: Theme.fontLabel
                        color: Theme.textPrimary
                    }
                    PickerChip {
                        objectName: "dateButton"
                        text: logModel.dateText
                        onClicked: datePopup.open()
                    }
                    PickerChip {
                        objectName: "timeButton"
                        text: logModel.timeText
                        onClicked: timePopup.open()
                    }
                }
            }

            // 4. The optional details.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 12

                T.AbstractButton {
                    objectName: "detailsToggle"
                    Layout.fillWidth: true
                    implicitHeight: implicitContentHeight + 32
                    padding: 16
                    onClicked: logModel.toggleOptional()
                    background: Rectangle {
                        radius: 20
                        color: Theme.cardFill
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Add details (optional)")
                            font: Theme.fontLabel
                            color: Theme.textSecondary
                        }
                        SymbolIcon {
                            name: logModel.showOptional ? "chevron.up" : "chevron.down"
                            size: Math.round(Theme.fontCaption.pixelSize * 4 / 3)
                            color: Theme.textTertiary
                        }
                    }
                }

                ColumnLayout {
                    id: details
                    objectName: "detailsSection"
                    Layout.fillWidth: true
                    spacing: 16
                    // Fades in and out while moving from the top edge.
                    visible: opacity > 0
                    opacity: logModel.showOptional ? 1 : 0
                    transform: Translate { y: logModel.showOptional ? 0 : -16; Behavior on y { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } } }
                    Behavior on opacity { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }

                    CaptionLabel {
                        text: qsTr("Context")
                    }
                    WrapHStack {
                        objectName: "mealChips"
                        Layout.fillWidth: true
                        model: logModel.mealOptions
                        delegate: TagChip {
                            required property var modelData
                            objectName: "meal_" + modelData.raw
                            title: modelData.title
                            systemImage: modelData.icon
                            selected: logModel.meal === modelData.meal
                            onTapped: logModel.toggleMeal(modelData.meal)
                        }
                    }
                    DetailField {
                        objectName: "carbsField"
                        label: qsTr("Carbs (g)")
                        numeric: true
                        text: logModel.carbs
                        onEdited: (text) => logModel.carbs = text
                    }
                    DetailField {
                        objectName: "insulinField"
                        label: qsTr("Insulin (units)")
                        numeric: true
                        text: logModel.insulin
                        onEdited: (text) => logModel.insulin = text
                    }
                    DetailField {
                        objectName: "medicationField"
                        label: qsTr("Medication")
                        text: logModel.medication
                        onEdited: (text) => logModel.medication = text
                    }
                    DetailField {
                        objectName: "notesField"
                        label: qsTr("Notes")
                        text: logModel.notes
                        onEdited: (text) => logModel.notes = text
                    }
                }

                Text {
                    objectName: "deleteError"
                    Layout.fillWidth: true
                    visible: logModel.deleteError !== ""
                    text: logModel.deleteError
                    font: Theme.fontFootnote
                    color: Theme.danger
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }

                T.AbstractButton {
                    objectName: "deleteButton"
                    Layout.fillWidth: true
                    implicitHeight: 44
                    visible: logModel.isEditing
                    opacity: down ? 0.5 : 1
                    onClicked: logModel.deleteReading()
                    contentItem: Text {
                        text: qsTr("Delete reading")
                        font: Theme.plain(17, Font.Normal)
                        color: Theme.danger
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }

    // Pinned over the bottom: Save on a thin translucent bar.
    Rectangle {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: saveButton.height + 8
        color: Theme.withAlpha(Theme.appBackground, 0.82)

        PrimaryButton {
            id: saveButton
            objectName: "saveButton"
            x: 16
            width: parent.width - 32
            title: qsTr("Save")
            enabled: logModel.canSave
            opacity: !enabled ? 0.5 : (down ? 0.75 : 1)
            onTapped: logModel.save()
        }
    }

    // The date: a month of days, none after today.
    C.Popup {
        id: datePopup
        objectName: "datePopup"
        parent: sheet
        anchors.centerIn: parent
        width: Math.min(sheet.width - 32, 340)
        modal: true
        // Takes the keys while open, so that Escape closes the picker and not the sheet.
        focus: true
        padding: 16
        onAboutToShow: logModel.showDateMonth()
        // Runs here and not in the day's delegate: a new date rebuilds the days, delegates and all.
        function choose(year, month, day) {
            close()
            logModel.setDay(year, month, day)
        }
        background: Rectangle {
            radius: 20
            color: Theme.cardFill
            border.width: 1
            border.color: Theme.separatorLine
        }
        // Built when shown: a closed picker costs the sheet nothing.
        Component {
            id: datePicker
            ColumnLayout {
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        objectName: "monthTitle"
                        Layout.fillWidth: true
                        text: logModel.pickerTitle
                        font: Theme.fontLabel
                        color: Theme.textPrimary
                    }
                    StepButton {
                        objectName: "previousMonth"
                        symbol: "chevron.right"
                        rotation: 180
                        implicitWidth: 32
                        implicitHeight: 32
                        onClicked: logModel.showPreviousMonth()
                    }
                    StepButton {
                        objectName: "nextMonth"
                        symbol: "chevron.right"
                        implicitWidth: 32
                        implicitHeight: 32
                        onClicked: logModel.showNextMonth()
                    }
                }
                // Seven equal columns 6 apart, for the weekday names and the days alike.
                Row {
                    id: weekdayRow
                    Layout.fillWidth: true
                    topPadding: 6
                    bottomPadding: 6
                    spacing: 6
                    Repeater {
                        model: logModel.pickerWeekdays
                        delegate: Text {
                            required property string modelData
                            width: (weekdayRow.width - 6 * weekdayRow.spacing) / 7
                            text: modelData
                            font: Theme.fontMicro
                            color: Theme.textTertiary
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
                Grid {
                    id: dayGrid
                    objectName: "dayGrid"
                    Layout.fillWidth: true
                    columns: 7
                    rowSpacing: 6
                    columnSpacing: 6
                    Repeater {
                        model: logModel.pickerDays
                        delegate: T.AbstractButton {
                            id: dayCell
                            required property var modelData
                            objectName: "day_" + dayCell.modelData.year + "_" + dayCell.modelData.month + "_" + dayCell.modelData.day
                            width: (dayGrid.width - 6 * dayGrid.columnSpacing) / 7
                            height: 36
                            enabled: dayCell.modelData.selectable
                            onClicked: datePopup.choose(dayCell.modelData.year, dayCell.modelData.month, dayCell.modelData.day)
                            background: Rectangle {
                                anchors.centerIn: parent
                                width: 34
                                height: 34
                                radius: 17
                                visible: dayCell.modelData.chosen
                                color: Theme.withAlpha(Theme.brandMint, 0.2)
                            }
                            contentItem: Text {
                                text: dayCell.modelData.text
                                font: Theme.fontLabel
                                opacity: dayCell.modelData.inMonth ? 1 : 0
                                color: dayCell.modelData.chosen ? Theme.brandMint
                                                                : (dayCell.modelData.future ? Theme.textTertiary : Theme.textPrimary)
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                }
            }
        }
        contentItem: Loader {
            active: datePopup.visible
            sourceComponent: datePicker
        }
    }

    // The clock time: hour and minute wheels, applied on Done (never later than now).
    C.Popup {
        id: timePopup
        objectName: "timePopup"
        parent: sheet
        anchors.centerIn: parent
        width: Math.min(sheet.width - 32, 300)
        modal: true
        // Takes the keys while open, so that Escape closes the picker and not the sheet.
        focus: true
        padding: 16
        background: Rectangle {
            radius: 20
            color: Theme.cardFill
            border.width: 1
            border.color: Theme.separatorLine
        }
        Component {
            id: timePicker
            ColumnLayout {
                spacing: 12
                RowLayout {
                    Layout.fillWidth: true
                    Wheel {
                        id: hourWheel
                        objectName: "hourWheel"
                        model: logModel.hourTexts
                        currentIndex: logModel.hourIndex
                    }
                    Wheel {
                        id: minuteWheel
                        objectName: "minuteWheel"
                        model: logModel.minuteTexts
                        currentIndex: logModel.minuteIndex
                    }
                    Wheel {
                        id: periodWheel
                        objectName: "periodWheel"
                        visible: !logModel.uses24HourClock
                        model: logModel.periodTexts
                        wrap: false
                        currentIndex: logModel.periodIndex
                    }
                }
                T.AbstractButton {
                    objectName: "timeDone"
                    Layout.alignment: Qt.AlignRight
                    implicitWidth: implicitContentWidth + 16
                    implicitHeight: 36
                    onClicked: {
                        logModel.setClockFromWheels(hourWheel.currentIndex, minuteWheel.currentIndex,
                                                    periodWheel.currentIndex)
                        timePopup.close()
                    }
                    contentItem: Text {
                        text: qsTr("Done")
                        font: Theme.plain(17, Font.DemiBold)
                        color: Theme.brandMint
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
        contentItem: Loader {
            active: timePopup.visible
            sourceComponent: timePicker
        }
    }
}
