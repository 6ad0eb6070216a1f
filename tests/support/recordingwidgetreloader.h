/*
 * Widget reloader double that counts its reloadAllTimelines calls in reloads.
 */
#pragma once

#include "widgetbridge/tivanelsnapshot.h"

// Counts the reload requests.
class RecordingWidgetReloader final : public WidgetReloader
{
public:
    void reloadAllTimelines() override { ++reloads; }
    int reloads = 0;
};
