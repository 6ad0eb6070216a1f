#pragma once

#include <QProcessEnvironment>

class CalendarService;
class ReadingsModel;

// Uniform random draws for demo data; injectable so tests can replay a sequence.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double uniformReal(double low, double high) = 0; // closed interval
    virtual int uniformInt(int low, int high) = 0; // closed interval
};

// QRandomGenerator::global(), unseeded.
class SystemRandomSource final : public RandomSource
{
public:
    double uniformReal(double low, double high) override;
    int uniformInt(int low, int high) override;
};

// Fills an empty store with a month of sample readings when SEED_DEMO is exactly "1".
// Returns the number of readings inserted.
int seedDemoData(ReadingsModel &readings, const CalendarService &calendar, RandomSource &random,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
