#pragma once

#include <functional>
#include <string>

namespace Localization
{

// A source of resources by key: texts by resource name, sprites by atlas address.
template <typename TKey, typename TValue> class IResourceProvider
{
public:
    using OnLoaded = std::function<void(const TValue&)>;
    using OnFailed = std::function<void(const std::string& message)>;

    virtual ~IResourceProvider() = default;

    // Hands the resource of key to onLoaded, or a message naming what could not be had to
    // onFailed: exactly one of them runs, at once or later on the main thread.
    virtual void GetResourceByKey(const TKey& key, OnLoaded onLoaded, OnFailed onFailed) = 0;
};

} // namespace Localization
