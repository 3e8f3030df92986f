#pragma once

#include "localization/BaseResourceProvider.h"
#include "localization/ResourceFolder.h"
#include "localization/TextAsset.h"

#include <exception>
#include <optional>
#include <string>

namespace Localization
{

// The built-in resources: a resource is a file of the resource folder, read synchronously, so
// the value (or the failure) is handed over before GetResourceByKey returns. The decoder turns
// the file's text into the value; without one the value is the text asset itself.
template <typename TValue>
class DefaultResourceProvider final : public BaseResourceProvider<std::string, TValue>
{
public:
    using Decode = std::function<TValue(const TextAsset&)>;
    using typename BaseResourceProvider<std::string, TValue>::Deliver;
    using typename BaseResourceProvider<std::string, TValue>::OnFailed;

    DefaultResourceProvider(ResourceFolder folder, Decode decode)
        : _folder(std::move(folder)), _decode(std::move(decode))
    {
    }

    explicit DefaultResourceProvider(ResourceFolder folder) requires std::same_as<TValue, TextAsset>
        : _folder(std::move(folder)), _decode([](const TextAsset& asset) { return asset; })
    {
    }

protected:
    void LoadResourceByKey(const std::string& key, Deliver deliver, OnFailed onFailed) override
    {
        std::optional<TValue> value;
        try
        {
            value.emplace(_decode(_folder.ReadText(key)));
        }
        catch (const std::exception& error)
        {
            onFailed(error.what());
            return;
        }
        deliver(*value);
    }

private:
    ResourceFolder _folder;
    Decode _decode;
};

} // namespace Localization
