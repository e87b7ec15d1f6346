// Guards that turn a bad index or a null pointer into a line of the log and, when asked, into a std::runtime_error
// with a labelled message. The label names the place that checks. A null pointer's line is the labelled message; a
// bad index's is the error of the failed read, and the labelled message is made for the exception alone.
#pragma once

#include <concepts>
#include <iterator>
#include <string_view>
#include <typeinfo>

namespace qorn::Toolbox::Try {

inline constexpr std::string_view platform = "Device-Android";

void NullReferenceException(std::string_view label, bool throwNewSystemException);

void CatchNullReferenceException(std::string_view label, const auto& obj, bool throwNewSystemException)
{
    if (!obj)
        NullReferenceException(label, throwNewSystemException);
}

// The label is made only when it is needed.
void CatchNullReferenceException(std::invocable auto labelFunc, const auto& obj, bool throwNewSystemException)
{
    if (!obj)
        NullReferenceException(labelFunc(), throwNewSystemException);
}

void CheckIndex(std::string_view label, std::string_view sizeName, std::ptrdiff_t size, std::ptrdiff_t index,
                const std::type_info& container, bool throwNewSystemException);

void CatchArgumentOutOfRangeException(std::string_view label, const auto& list, std::ptrdiff_t index,
                                      bool throwNewSystemException)
{
    CheckIndex(label, "Count", std::ssize(list), index, typeid(list), throwNewSystemException);
}

void CatchIndexOutOfRangeException(std::string_view label, const auto& array, std::ptrdiff_t index,
                                   bool throwNewSystemException)
{
    CheckIndex(label, "Length", std::ssize(array), index, typeid(array), throwNewSystemException);
}

} // namespace qorn::Toolbox::Try
