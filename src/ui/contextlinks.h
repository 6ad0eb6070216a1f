#pragma once

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "platform/calendarwatch.h"
#include "ui/appcontext.h"

// Cuts every connection a screen model made to the services of its old context (the readings,
// the settings, the calendar watch), before it takes a new one.
inline void disconnectFromContext(const AppContext &context, QObject *receiver)
{
    if (context.readings())
        QObject::disconnect(context.readings(), nullptr, receiver, nullptr);
    if (context.settings())
        QObject::disconnect(context.settings(), nullptr, receiver, nullptr);
    if (context.calendarWatch())
        QObject::disconnect(context.calendarWatch(), nullptr, receiver, nullptr);
}
