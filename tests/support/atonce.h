#pragma once

#include <QString>
#include <QStringList>
#include <latch>
#include <thread>
#include <vector>

// Runs `attempt(i)` for i = 0 … count - 1 on threads of their own, released together so that
// they really meet, and returns what each said went wrong (an empty text for success).
template <typename Attempt> QStringList runAtOnce(int count, Attempt attempt)
{
    std::latch start(count);
    QStringList errors(count);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            errors[i] = attempt(i);
        });
    }
    for (std::thread &t : threads)
        t.join();
    return errors;
}
