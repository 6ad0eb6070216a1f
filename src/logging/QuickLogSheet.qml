import QtQuick
import QtQuick.Controls.Basic as C
import QtQuick.Layouts
import QtQuick.Templates as T
import Tivanel.Ui
import Tivanel.Logging

// The sheet that logs one reading or corrects one: the value large with its live status, the
// slider and step buttons, the time, and the optional details. Give `editingId` at creation
// (empty for a new reading); closeRequested() asks the host to close the sheet. From the keyboard:
// typing a number (or Enter on the value) edits the value, Enter anywhere else saves.
SheetFrame {
    id: sheet

    property string editingId: ""
    readonly property alias model: logModel
    signal closeRequested()

    focus: true
    title: logModel.title
    leadingAction: qsTr("Cancel")
    onLeadingTriggered: logModel.cancel()

    Keys.onReturnPressed: (event) => sheet.saveByKey(event)
    Keys.onEnterPressed: (event) => sheet.saveByKey(event)
    // A picker that closes gives focus back to its chip, ringed if the chip had the ring.
    function returnFocus(chip) {
        chip.forceActiveFocus(chip.ringedWhenOpened ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }
    function saveByKey(event) {
        if (!event.isAutoRepeat && logModel.canSave)
            logModel.save()
    }

    QuickLogModel {
        id: logModel
        context: App
        editingId: sheet.editingId
        onCloseRequested: sheet.closeRequested()
    }

    // The compact buttons that show the date and the clock time of the reading.
    component PickerChip: ButtonBase {
        id: chip
        // Whether the chip showed the ring when it opened its picker.
        property bool ringedWhenOpened: false
        implicitWidth: implicitContentWidth + 22
        implicitHeight: 34
        focusRadius: 11
        opacity: down ? 0.6 : 1
        background: Rectangle {
            radius: 8
            color: Theme.controlFill
        }
        contentItem: Text {
            Accessible.ignored: true
            text: chip.text
            font: Theme.fontLabel
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // A caption over a text field of the details section, and the field's hint under it once
    // the field is left.
    component DetailField: ColumnLayout {
        id: field
        property string label
        property string hint
        property alias text: input.text
        property alias input: input
        property bool numeric: false
        signal edited(string text)
        Layout.fillWidth: true
        spacing: 4

        CaptionLabel {
            text: field.label
        }
        InputField {
            id: input
            Layout.fillWidth: true
            inputMethodHints: field.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
            onTextEdited: field.edited(text)
            Accessible.name: field.label
            Accessible.description: field.hint
        }
        Label {
            objectName: "hint"
            Layout.fillWidth: true
            visible: field.hint !== "" && !input.activeFocus
            text: field.hint
            font: Theme.fontFootnote
            color: Theme.statusLow
            wrapMode: Text.WordWrap
        }
    }

    // One wheel of the time picker, over texts the model gives. It turns with the arrow keys and
    // the mouse wheel, and a click on a text turns to it.
    component Wheel: C.Tumbler {
        id: wheel
        property string label
        Layout.fillWidth: true
        implicitHeight: 160
        visibleItemCount: 5
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.SpinBox
        Accessible.name: wheel.label + ", " + (wheel.currentIndex >= 0 && wheel.count > 0 ? wheel.model[wheel.currentIndex] : "")

        function turn(steps) {
            if (count === 0)
                return
            const next = currentIndex + steps
            currentIndex = wrap ? ((next % count) + count) % count : Math.max(0, Math.min(count - 1, next))
        }

        // The wheel reports eighths of a degree; a notch is 120 of them, a touchpad sends less at a
        // time, so the deltas add up to whole notches.
        WheelHandler {
            property real pending: 0
            onWheel: (event) => {
                pending += event.angleDelta.y
                const notches = pending > 0 ? Math.floor(pending / 120) : Math.ceil(pending / 120)
                if (notches !== 0) {
                    pending -= notches * 120
                    wheel.turn(-notches)
                }
            }
        }

        delegate: Text {
            Accessible.ignored: true
            id: wheelText
            required property string modelData
            required property int index
            text: modelData
            font: Theme.fontLabel
            color: Theme.textPrimary
            opacity: 1.0 - Math.abs(C.Tumbler.displacement) / (wheel.visibleItemCount / 2)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            TapHandler {
                onTapped: wheel.currentIndex = wheelText.index
            }
        }

        FocusRing {
            radius: 12
        }
    }

    // 1. The value, its unit, the live status and the warnings. The value is a button: a click, Enter
    // or a digit turns it into a field where the value is typed.
    property bool editingValue: false

    function editValue(initial) {
        valueEditor.text = initial !== "" ? initial : logModel.valueText
        editingValue = true
        valueEditor.forceActiveFocus()
        if (initial === "")
            valueEditor.selectAll()
    }
    // Takes the typed value (or drops it); returns whether the value now stands as typed.
    function finishValueEdit(apply) {
        if (!editingValue)
            return true
        editingValue = false
        if (apply)
            return logModel.setTypedValue(valueEditor.text)
        logModel.clearValueError()
        return true
    }

    ColumnLayout {
        id: valueBlock
        objectName: "valueBlock"
        Layout.fillWidth: true
        // A column is otherwise no wider than its widest child.
        Layout.maximumWidth: Infinity
        spacing: 8

        Item {
            Layout.fillWidth: true
            implicitHeight: valueButton.implicitHeight

            ButtonBase {
                id: valueButton
                objectName: "valueButton"
                anchors.horizontalCenter: parent.horizontalCenter
                focus: true
                visible: !sheet.editingValue
                implicitWidth: valueRow.implicitWidth + 24
                implicitHeight: valueRow.implicitHeight
                focusRadius: 16
                Accessible.name: logModel.accessibleValue
                Accessible.description: qsTr("Enter a value")
                onClicked: sheet.editValue("")
                Keys.onPressed: (event) => {
                    if (/^[0-9.]$/.test(event.text)) {
                        sheet.editValue(event.text)
                        event.accepted = true
                    }
                }

                // A child rather than the content item, which is built late and may hold no ids.
                RowLayout {
                    id: valueRow
                    anchors.centerIn: parent
                    spacing: 6

                    // Only the digits that change roll, and they keep the baseline.
                    RollingNumber {
                        objectName: "valueText"
                        Layout.alignment: Qt.AlignBaseline
                        text: logModel.valueText
                        font: Theme.fontValue
                        color: Theme.textPrimary
                    }
                    Text {
                        objectName: "unitText"
                        // In the value button's name.
                        Accessible.ignored: true
                        Layout.alignment: Qt.AlignBaseline
                        text: logModel.unitText
                        font: Theme.fontHeadline
                        color: Theme.textSecondary
                    }
                }
            }

            InputField {
                id: valueEditor
                objectName: "valueEditor"
                anchors.centerIn: parent
                width: Math.min(parent.width, 220)
                height: parent.height
                topPadding: 0
                bottomPadding: 0
                visible: sheet.editingValue
                font: Theme.fontValue
                horizontalAlignment: TextInput.AlignHCenter
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                maximumLength: 12
                Accessible.name: qsTr("Value in %1").arg(logModel.unitText)
                background: Rectangle {
                    radius: 14
                    color: Theme.cardRaisedFill
                    border.width: 2
                    border.color: Theme.focusRing
                }
                // Enter takes the value and goes on to save, unless the value is refused.
                Keys.onReturnPressed: (event) => valueEditor.finishByKey(event)
                Keys.onEnterPressed: (event) => valueEditor.finishByKey(event)
                Keys.onEscapePressed: {
                    sheet.finishValueEdit(false)
                    valueButton.forceActiveFocus()
                }
                function finishByKey(event) {
                    const taken = sheet.finishValueEdit(true)
                    valueButton.forceActiveFocus()
                    event.accepted = !taken
                }
                onActiveFocusChanged: if (!activeFocus) sheet.finishValueEdit(true)
            }
        }

        RangePill {
            objectName: "statusPill"
            Layout.alignment: Qt.AlignHCenter
            visible: logModel.hasStatus
            status: logModel.status
        }

        Label {
            objectName: "valueError"
            Layout.fillWidth: true
            visible: logModel.valueError !== ""
            text: logModel.valueError
            font: Theme.fontFootnote
            color: Theme.danger
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        Label {
            objectName: "unusualWarning"
            Layout.alignment: Qt.AlignHCenter
            visible: logModel.showUnusualWarning
            text: qsTr("That reading looks unusual — double-check?")
            font: Theme.fontCaption
            color: Theme.statusLow
        }

        Label {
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
            // Arrows and the mouse wheel move one step, Page Up and Page Down ten.
            focusPolicy: Qt.StrongFocus
            wheelEnabled: true
            onMoved: logModel.setSliderValue(value)
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
                    logModel.stepBy(event.key === Qt.Key_PageUp ? 10 : -10)
                    event.accepted = true
                }
            }
            Accessible.role: Accessible.Slider
            Accessible.name: qsTr("Glucose value")
            Accessible.description: logModel.accessibleValue

            FocusRing {
                radius: 16
            }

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
                color: Theme.knobFill
                border.width: 0.5
                border.color: Theme.withAlpha(Theme.shadow, 0.06)
                SoftShadow {
                    z: -1
                    x: -extent
                    y: -extent + 3
                    width: parent.width + 2 * extent
                    height: parent.height + 2 * extent
                    radius: 14
                    blur: 8
                    color: Theme.shadow
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            IconButton {
                objectName: "minusButton"
                symbol: "minus"
                label: qsTr("Decrease value")
                repeats: true
                onTapped: logModel.stepDown()
            }
            Item { Layout.fillWidth: true }
            Label {
                text: qsTr("Slide or tap to set")
                font: Theme.fontCaption
                color: Theme.textTertiary
            }
            Item { Layout.fillWidth: true }
            IconButton {
                objectName: "plusButton"
                symbol: "plus"
                label: qsTr("Increase value")
                repeats: true
                onTapped: logModel.stepUp()
            }
        }
    }

    // 3. Date and time.
    TivanelCard {
        Layout.fillWidth: true

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: qsTr("Time")
                font: Theme.fontLabel
                color: Theme.textPrimary
            }
            PickerChip {
                id: dateButton
                objectName: "dateButton"
                text: logModel.dateText
                Accessible.name: qsTr("Date, %1").arg(logModel.dateText)
                onClicked: {
                    ringedWhenOpened = visualFocus
                    datePopup.open()
                }
            }
            PickerChip {
                id: timeButton
                objectName: "timeButton"
                text: logModel.timeText
                Accessible.name: qsTr("Time, %1").arg(logModel.timeText)
                onClicked: {
                    ringedWhenOpened = visualFocus
                    timePopup.open()
                }
            }
        }
    }

    // 4. The optional details.
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 12

        ButtonBase {
            objectName: "detailsToggle"
            Layout.fillWidth: true
            implicitHeight: implicitContentHeight + 32
            padding: 16
            focusRadius: 23
            text: qsTr("Add details (optional)")
            Accessible.checkable: true
            Accessible.checked: logModel.showOptional
            onClicked: logModel.toggleOptional()
            background: Rectangle {
                radius: 20
                color: Theme.cardFill
            }
            contentItem: RowLayout {
                spacing: 8
                Text {
                    Accessible.ignored: true
                    Layout.fillWidth: true
                    text: qsTr("Add details (optional)")
                    font: Theme.fontLabel
                    color: Theme.textSecondary
                }
                SymbolIcon {
                    name: logModel.showOptional ? "chevron.up" : "chevron.down"
                    size: Theme.fontCaption.pixelSize
                    color: Theme.textTertiary
                }
            }
        }

        // The details glide open and shut with the spring: the slot's height follows the section's,
        // and the section slides down from the top edge by its own height as it fades in. What
        // lies below moves with the slot, never jumps.
        Item {
            id: detailsSlot
            objectName: "detailsSlot"
            Layout.fillWidth: true
            property real shownFraction: logModel.showOptional ? 1 : 0
            Behavior on shownFraction { SmoothSpring {} }
            implicitHeight: details.implicitHeight * shownFraction
            // Hidden, and out of the Tab chain, once shut; clipped only while it moves, so that
            // focus rings at its edges show.
            visible: logModel.showOptional || shownFraction > 0
            clip: shownFraction < 1

            ColumnLayout {
                id: details
                objectName: "detailsSection"
                width: parent.width
                y: detailsSlot.shownFraction * height - height
                spacing: 16
                opacity: detailsSlot.shownFraction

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
                    hint: logModel.carbsHint
                    numeric: true
                    text: logModel.carbs
                    onEdited: (text) => logModel.carbs = text
                }
                DetailField {
                    objectName: "insulinField"
                    label: qsTr("Insulin (units)")
                    hint: logModel.insulinHint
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
        }

        Label {
            objectName: "deleteError"
            Layout.fillWidth: true
            visible: logModel.deleteError !== ""
            text: logModel.deleteError
            font: Theme.fontFootnote
            color: Theme.danger
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        TextButton {
            objectName: "deleteButton"
            Layout.fillWidth: true
            visible: logModel.isEditing
            destructive: true
            title: qsTr("Delete reading")
            onTapped: logModel.deleteReading()
        }
    }

    // Pinned over the bottom: Save on a thin translucent bar.
    footer: Rectangle {
        height: saveButton.height + 8
        color: Theme.withAlpha(Theme.appBackground, 0.82)

        PrimaryButton {
            id: saveButton
            objectName: "saveButton"
            x: 16
            width: parent.width - 32
            title: logModel.saving ? qsTr("Saving…") : qsTr("Save")
            enabled: logModel.canSave && !logModel.saving
            opacity: logModel.saving ? 1 : !enabled ? 0.5 : (down ? 0.75 : 1)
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
        onClosed: sheet.returnFocus(dateButton)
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
                    Label {
                        objectName: "monthTitle"
                        Layout.fillWidth: true
                        text: logModel.pickerTitle
                        font: Theme.fontLabel
                        color: Theme.textPrimary
                    }
                    IconButton {
                        objectName: "previousMonth"
                        symbol: "chevron.left"
                        label: qsTr("Previous month")
                        implicitWidth: 32
                        implicitHeight: 32
                        onTapped: logModel.showPreviousMonth()
                    }
                    IconButton {
                        objectName: "nextMonth"
                        symbol: "chevron.right"
                        label: qsTr("Next month")
                        implicitWidth: 32
                        implicitHeight: 32
                        enabled: logModel.canShowNextMonth
                        onTapped: logModel.showNextMonth()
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
                        delegate: Label {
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
                        delegate: ButtonBase {
                            id: dayCell
                            required property var modelData
                            objectName: "day_" + dayCell.modelData.year + "_" + dayCell.modelData.month + "_" + dayCell.modelData.day
                            width: (dayGrid.width - 6 * dayGrid.columnSpacing) / 7
                            height: 36
                            enabled: dayCell.modelData.selectable
                            text: dayCell.modelData.text
                            focusRadius: 20
                            Accessible.ignored: !dayCell.modelData.inMonth
                            Accessible.checkable: true
                            Accessible.checked: dayCell.modelData.chosen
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
                                Accessible.ignored: true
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
            focus: true
            active: datePopup.visible
            sourceComponent: datePicker
        }
    }

    // The clock time: hour and minute wheels, applied on Done (never later than now).
    C.Popup {
        id: timePopup
        objectName: "timePopup"
        onClosed: sheet.returnFocus(timeButton)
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
                        label: qsTr("Hour")
                        focus: true
                        model: logModel.hourTexts
                        currentIndex: logModel.hourIndex
                    }
                    Wheel {
                        id: minuteWheel
                        objectName: "minuteWheel"
                        label: qsTr("Minute")
                        model: logModel.minuteTexts
                        currentIndex: logModel.minuteIndex
                    }
                    Wheel {
                        id: periodWheel
                        objectName: "periodWheel"
                        label: qsTr("AM or PM")
                        visible: !logModel.uses24HourClock
                        model: logModel.periodTexts
                        wrap: false
                        currentIndex: logModel.periodIndex
                    }
                }
                TextButton {
                    objectName: "timeDone"
                    Layout.alignment: Qt.AlignRight
                    title: qsTr("Done")
                    emphasized: true
                    onTapped: {
                        logModel.setClockFromWheels(hourWheel.currentIndex, minuteWheel.currentIndex,
                                                    periodWheel.currentIndex)
                        timePopup.close()
                    }
                }
            }
        }
        contentItem: Loader {
            focus: true
            active: timePopup.visible
            sourceComponent: timePicker
        }
    }
}
