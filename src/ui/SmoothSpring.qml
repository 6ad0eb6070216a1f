import QtQuick

// The app's spring: response 0.5 s with full damping (no overshoot), as a curve. A critically
// damped spring is within 0.1 % of its target after 0.75 s; this Bézier follows it to within 3 %.
// Inside a Behavior a new target starts from where the value is, so a running move is retargeted.
NumberAnimation {
    duration: 750
    easing.type: Easing.BezierSpline
    easing.bezierCurve: [0.3, 0.6, 0.1, 1.0, 1, 1]
}
