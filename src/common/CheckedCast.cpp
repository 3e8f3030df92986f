/*
 * Supplies the failing side of CheckedCast: readable class names and the exception that carries
 * them.
 */
#include "common/CheckedCast.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Common
{

std::string ReadableTypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A name that cannot be demangled is returned as the compiler gave it, so the error message
    // still names the type.
    if (status != 0 || demangled == nullptr)
    {
        return type.name();
    }
    std::string name(demangled);
    std::free(demangled); // the demangler hands out malloc'd memory
    return name;
}

void ThrowWrongBodyClass(const std::type_info& expected, const std::type_info& actual)
{
    throw WrongBodyClassError("A body of class " + ReadableTypeName(actual) + " arrived where " +
                              ReadableTypeName(expected) + " was expected.");
}

} // namespace Common
