/*
 * Exposes to QML a type whose constant property n always reads 3.
 */
#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>
class UiProbe : public QObject { Q_OBJECT QML_ELEMENT Q_PROPERTY(int n READ n CONSTANT) public: int n() const { return 3; } };
