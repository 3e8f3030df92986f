#pragma once

#include "localization/IResourceProvider.h"

#include <map>
#include <memory>

namespace Localization
{

// A provider that keeps what it has loaded: a cached key is handed over at once, any other is
// loaded by the derived class and cached when it arrives. Two requests for a key that is still
// loading both load it; the first result to arrive is kept and both callers receive that one.
// Failures are not cached, so a later request tries again. Main thread only.
template <typename TKey, typename TValue> class BaseResourceProvider : public IResourceProvider<TKey, TValue>
{
public:
    using typename IResourceProvider<TKey, TValue>::OnLoaded;
    using typename IResourceProvider<TKey, TValue>::OnFailed;

    BaseResourceProvider() : _cache(std::make_shared<Cache>()) {}

    void GetResourceByKey(const TKey& key, OnLoaded onLoaded, OnFailed onFailed) final
    {
        if (const auto found = _cache->find(key); found != _cache->end())
        {
            onLoaded(found->second);
            return;
        }
        // A result arriving after the provider is gone is dropped: whoever asked went with it.
        std::weak_ptr<Cache> weakCache = _cache;
        LoadResourceByKey(
            key,
            [weakCache, key, onLoaded = std::move(onLoaded)](const TValue& value)
            {
                const auto cache = weakCache.lock();
                if (!cache)
                {
                    return;
                }
                const auto [kept, inserted] = cache->try_emplace(key, value);
                onLoaded(kept->second);
            },
            [weakCache, onFailed = std::move(onFailed)](const std::string& message)
            {
                if (weakCache.lock())
                {
                    onFailed(message);
                }
            });
    }

    bool IsCached(const TKey& key) const { return _cache->contains(key); }

protected:
    using Deliver = std::function<void(const TValue&)>;

    // Loads key and calls deliver with the value, or onFailed with a message; at once or later
    // on the main thread.
    virtual void LoadResourceByKey(const TKey& key, Deliver deliver, OnFailed onFailed) = 0;

private:
    using Cache = std::map<TKey, TValue>;
    std::shared_ptr<Cache> _cache;
};

} // namespace Localization
