#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Common
{

// A body of one class arrived where its stream promises another. Streams carry one body class
// per kind, so this is a programming error: nothing catches it on purpose.
class WrongBodyClassError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// The class name of a type as a reader would write it ("Network::Data::GetCardsBody").
std::string ReadableTypeName(const std::type_info& type);

[[noreturn]] void ThrowWrongBodyClass(const std::type_info& expected, const std::type_info& actual);

// Downcasts a shared body to the class its stream carries. Null stays null; a body of another
// class fails loudly with both class names.
template <typename TBody, typename TBase>
std::shared_ptr<const TBody> CheckedCast(const std::shared_ptr<const TBase>& body)
{
    if constexpr (std::is_base_of_v<TBody, TBase>)
    {
        return body;
    }
    else
    {
        if (!body)
        {
            return nullptr;
        }
        auto cast = std::dynamic_pointer_cast<const TBody>(body);
        if (!cast)
        {
            ThrowWrongBodyClass(typeid(TBody), typeid(*body));
        }
        return cast;
    }
}

} // namespace Common
