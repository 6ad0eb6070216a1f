#pragma once
// The same demo readings every run: a fixed sequence in place of the random draws.
#include "data/demoseed.h"

#include <QtGlobal>

class SteadyRandom final : public RandomSource
{
public:
    double uniformReal(double low, double high) override { return low + (high - low) * next(); }
    int uniformInt(int low, int high) override
    {
        return low + int(next() * (high - low + 1)) % (high - low + 1);
    }

private:
    double next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_state >> 11) / double(1ULL << 53);
    }
    quint64 m_state = 42;
};
