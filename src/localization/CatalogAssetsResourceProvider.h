#pragma once

#include "localization/BaseResourceProvider.h"

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Localization
{

// Assets fetched by address, asynchronously: each load runs on a worker thread of its own, and
// its result (or failure) is handed back through the post-to-main-thread function, so that the
// caller's callback always runs on the main thread, never during GetResourceByKey. Destroying the
// provider waits for the loads still running; their results are then dropped.
template <typename TKey, typename TValue>
class CatalogAssetsResourceProvider final : public BaseResourceProvider<TKey, TValue>
{
public:
    // Runs on a worker; throws (a message naming the address) when the asset cannot be had.
    using Load = std::function<TValue(const TKey&)>;
    // Any thread; queues work for the main loop (Common::MainThreadDispatcher::Post, typically).
    using PostToMainThread = std::function<void(std::function<void()>)>;
    using typename BaseResourceProvider<TKey, TValue>::Deliver;
    using typename BaseResourceProvider<TKey, TValue>::OnFailed;

    CatalogAssetsResourceProvider(Load load, PostToMainThread postToMainThread)
        : _load(std::move(load)), _postToMainThread(std::move(postToMainThread))
    {
    }

    CatalogAssetsResourceProvider(const CatalogAssetsResourceProvider&) = delete;
    CatalogAssetsResourceProvider& operator=(const CatalogAssetsResourceProvider&) = delete;
    ~CatalogAssetsResourceProvider() override = default; // the workers join as they are destroyed

    // Loads started and not yet finished on their worker.
    std::size_t RunningLoads() const
    {
        std::size_t running = 0;
        for (const auto& worker : _workers)
        {
            running += worker.finished->load() ? 0 : 1;
        }
        return running;
    }

protected:
    void LoadResourceByKey(const TKey& key, Deliver deliver, OnFailed onFailed) override
    {
        ForgetFinishedWorkers();
        auto finished = std::make_shared<std::atomic<bool>>(false);
        std::jthread thread(
            [load = _load, post = _postToMainThread, key, deliver = std::move(deliver),
             onFailed = std::move(onFailed), finished]() mutable
            {
                std::shared_ptr<const TValue> value;
                std::string message;
                try
                {
                    value = std::make_shared<const TValue>(load(key));
                }
                catch (const std::exception& error)
                {
                    message = error.what();
                }
                catch (...)
                {
                    message = "Asset load failed with an unknown error";
                }
                // The callbacks move along with the result, so that they live and die on the main thread.
                post(
                    [deliver = std::move(deliver), onFailed = std::move(onFailed), value = std::move(value),
                     message = std::move(message)]
                    {
                        if (value)
                        {
                            deliver(*value);
                        }
                        else
                        {
                            onFailed(message);
                        }
                    });
                finished->store(true);
            });
        _workers.push_back(Worker{std::move(thread), std::move(finished)});
    }

private:
    struct Worker
    {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    void ForgetFinishedWorkers()
    {
        std::erase_if(_workers, [](const Worker& worker) { return worker.finished->load(); });
    }

    Load _load;
    PostToMainThread _postToMainThread;
    std::vector<Worker> _workers;
};

} // namespace Localization
