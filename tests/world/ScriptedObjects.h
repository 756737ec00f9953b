#pragma once
// Objects of any kind whose per-frame update and deletion are written to a shared log, and whose update
// reports finished when the test says so.

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using EventLog = std::vector<std::string>;

template <class Kind>
class Scripted : public Kind
{
public:
    using Result = decltype(std::declval<Kind&>().update(0.0f));

    template <class... Args>
    Scripted(EventLog& log, std::string label, Args&&... args)
        : Kind(std::forward<Args>(args)...), log(log), label(std::move(label))
    {}
    ~Scripted() override { log.push_back("deleted " + label); }

    Result update(float seconds) override
    {
        log.push_back(label);
        ++updates;
        if constexpr (std::is_same_v<Result, bool>) {
            Kind::update(seconds);
            return finishNow;
        } else {
            Kind::update(seconds);
        }
    }

    EventLog& log;
    std::string label;
    bool finishNow = false;
    int updates = 0;
};
