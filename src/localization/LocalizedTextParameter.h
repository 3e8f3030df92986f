#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>

namespace Localization
{

// One value put in place of a placeholder of a localized text: a whole number, a real number or
// a text, written as its usual decimal or text form.
class LocalizedTextParameter
{
public:
    using Value = std::variant<long long, unsigned long long, double, std::string>;

    template <std::signed_integral T>
    LocalizedTextParameter(T number) : _value(static_cast<long long>(number))
    {
    }
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) LocalizedTextParameter(T number)
        : _value(static_cast<unsigned long long>(number))
    {
    }
    template <std::floating_point T> LocalizedTextParameter(T number) : _value(static_cast<double>(number)) {}
    LocalizedTextParameter(std::string text) : _value(std::move(text)) {}
    LocalizedTextParameter(std::string_view text) : _value(std::string(text)) {}
    LocalizedTextParameter(const char* text) : _value(std::string(text)) {}

    const Value& Get() const { return _value; }
    bool operator==(const LocalizedTextParameter&) const = default;

private:
    Value _value;
};

} // namespace Localization
