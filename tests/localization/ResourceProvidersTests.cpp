/*
 * Tests the three layers that fetch resources by key. BaseResourceProvider caches results and
 * guards late callbacks, and is driven here by a provider whose loads are finished by hand.
 * DefaultResourceProvider reads files and calls back before the request returns, so its results
 * are checked at once. CatalogAssetsResourceProvider loads on a worker thread and posts the result
 * to a dispatcher, so those tests must drain it on their own thread before a callback can run.
 */
#include "LocalizationTestSupport.h"

#include "localization/BaseResourceProvider.h"
#include "localization/CatalogAssetsResourceProvider.h"
#include "localization/DefaultResourceProvider.h"
#include "localization/LocalizationError.h"
#include "localization/ResourceFolder.h"

#include "common/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using namespace Localization;
using LocalizationTests::FreshTestFolder;
using LocalizationTests::WriteFile;

namespace
{

// A provider whose loads the test completes by hand, in any order.
class HandLoadedProvider final : public BaseResourceProvider<std::string, std::string>
{
public:
    // Loads and Failures grow together: the same index in both belongs to the same load. Calling
    // an entry finishes that load.
    std::vector<std::pair<std::string, Deliver>> Loads;
    std::vector<OnFailed> Failures;

protected:
    // Runs only when the base class decides to load, so the size of Loads tells how many requests
    // were not served from the cache.
    void LoadResourceByKey(const std::string& key, Deliver deliver, OnFailed onFailed) override
    {
        Loads.emplace_back(key, std::move(deliver));
        Failures.push_back(std::move(onFailed));
    }
};

} // namespace

TEST(BaseResourceProvider, ACachedResourceIsHandedOverAtOnceWithoutLoadingAgain)
{
    HandLoadedProvider provider;
    std::vector<std::string> received;
    provider.GetResourceByKey(
        "a", [&](const std::string& value) { received.push_back(value); }, [](auto&) {});
    // Finishing the load hands "first" to the waiting callback and fills the cache that serves the
    // next request.
    provider.Loads.at(0).second("first");

    provider.GetResourceByKey(
        "a", [&](const std::string& value) { received.push_back(value); }, [](auto&) {});

    EXPECT_EQ(received, (std::vector<std::string>{"first", "first"}));
    EXPECT_EQ(provider.Loads.size(), 1u);
    EXPECT_TRUE(provider.IsCached("a"));
}

TEST(BaseResourceProvider, TwoLoadsOfOneKeyKeepTheFirstResultAndHandItToBoth)
{
    HandLoadedProvider provider;
    std::vector<std::string> received;
    auto collect = [&](const std::string& value)
    {
        received.push_back(value);
    };
    // Both requests come before any result, so neither finds a cached value and two loads are
    // started.
    provider.GetResourceByKey("a", collect, [](auto&) {});
    provider.GetResourceByKey("a", collect, [](auto&) {});

    // The later load finishes first and its value is cached. When the other one ends, its own
    // value is discarded and its caller gets the cached one, so both callers see "second load".
    provider.Loads.at(1).second("second load");
    provider.Loads.at(0).second("first load");

    EXPECT_EQ(received, (std::vector<std::string>{"second load", "second load"}));
}

TEST(BaseResourceProvider, AFailureIsNotCachedSoTheNextRequestLoadsAgain)
{
    HandLoadedProvider provider;
    std::string failure;
    provider.GetResourceByKey(
        "a", [](auto&) { ADD_FAILURE(); }, [&](const std::string& message) { failure = message; });
    // Ends the load with a failure, which must leave the cache empty: the request below then adds
    // a second entry to Loads.
    provider.Failures.at(0)("missing a");

    provider.GetResourceByKey(
        "a", [](auto&) {}, [](auto&) {});

    EXPECT_EQ(failure, "missing a");
    EXPECT_FALSE(provider.IsCached("a"));
    EXPECT_EQ(provider.Loads.size(), 2u);
}

TEST(BaseResourceProvider, AResultArrivingAfterTheProviderIsGoneIsDropped)
{
    auto provider = std::make_unique<HandLoadedProvider>();
    bool called = false;
    provider->GetResourceByKey(
        "a", [&](auto&) { called = true; }, [&](auto&) { called = true; });
    // Copied out because the lists are destroyed with the provider, while the calls below are made
    // after it is gone.
    auto deliver = provider->Loads.at(0).second;
    auto fail = provider->Failures.at(0);
    provider.reset();

    deliver("late");
    fail("late");

    EXPECT_FALSE(called);
}

TEST(DefaultResourceProvider, ReadsTheFileOfAResourceBeforeReturning)
{
    const auto folder = FreshTestFolder("DefaultResourceProviderReads");
    WriteFile(folder / "Localization(French).json", R"({"sequence-of": "sur"})");
    DefaultResourceProvider<TextAsset> provider(ResourceFolder(folder, ".json"));
    std::optional<TextAsset> asset;

    provider.GetResourceByKey(
        "Localization(French)", [&](const TextAsset& value) { asset = value; },
        [](auto& message) { ADD_FAILURE() << message; });

    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(asset->Name, "Localization(French)");
    EXPECT_EQ(asset->Text, R"({"sequence-of": "sur"})");
    EXPECT_EQ(asset->Source, (folder / "Localization(French).json").string());
}

TEST(DefaultResourceProvider, AMissingFileOrANameThatIsAPathFailsNamingIt)
{
    const auto folder = FreshTestFolder("DefaultResourceProviderFails");
    // A real file one level above the folder. If "../Secret" were followed as a path it would be
    // read, so its failure shows that the name is refused and not merely that a file is missing.
    WriteFile(folder.parent_path() / "Secret.json", "{}");
    DefaultResourceProvider<TextAsset> provider(ResourceFolder(folder, ".json"));

    for (const std::string name : {"Localization(Deutsch)", "../Secret", "sub/Secret", "", ".."})
    {
        std::string failure;
        provider.GetResourceByKey(
            name, [&](auto&) { ADD_FAILURE() << name << " was read"; },
            [&](const std::string& message) { failure = message; });
        // Searching with the quotes makes the empty name checkable too, as "" must appear in the
        // message. It also fails if no callback ran, since failure is then still empty.
        EXPECT_NE(failure.find("\"" + name + "\""), std::string::npos) << failure;
    }
}

TEST(DefaultResourceProvider, TheDecoderTurnsTheTextIntoTheValueAndItsErrorsAreFailures)
{
    const auto folder = FreshTestFolder("DefaultResourceProviderDecodes");
    WriteFile(folder / "Count.txt", "42");
    WriteFile(folder / "Bad.txt", "x");
    DefaultResourceProvider<int> provider(ResourceFolder(folder, ".txt"),
                                          [](const TextAsset& asset)
                                          {
                                              if (asset.Text == "x")
                                              {
                                                  // An exception from the decoder must not escape
                                                  // GetResourceByKey; its message is expected in the
                                                  // failure callback.
                                                  throw LocalizationError("Bad is not a number");
                                              }
                                              return std::stoi(asset.Text);
                                          });
    int value = 0;
    std::string failure;

    provider.GetResourceByKey(
        "Count", [&](const int& number) { value = number; }, [](auto&) {});
    provider.GetResourceByKey(
        "Bad", [](auto&) {}, [&](const std::string& message) { failure = message; });

    EXPECT_EQ(value, 42);
    EXPECT_EQ(failure, "Bad is not a number");
}

namespace
{

// Plays the main loop: drains the dispatcher until the condition holds (bounded).
template <typename Condition> bool DrainUntil(Common::MainThreadDispatcher& dispatcher, Condition condition)
{
    // The condition is tested before each round, so nothing is drained once it holds. Sleeping
    // only after an empty drain gives the worker time without delaying work that is already
    // queued.
    for (int round = 0; round < 2000 && !condition(); ++round)
    {
        if (dispatcher.Drain() == 0)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Asked once more because the last permitted round may have fulfilled it.
    return condition();
}

} // namespace

TEST(CatalogAssetsResourceProvider, LoadsOnAWorkerAndDeliversOnTheMainThreadLater)
{
    Common::MainThreadDispatcher dispatcher;
    std::thread::id loadThread;
    std::mutex mutex;
    // Declared after the dispatcher, the mutex and loadThread, so it is destroyed before them;
    // both functions passed in hold references to these locals and may be used by the worker.
    CatalogAssetsResourceProvider<std::string, TextAsset> provider(
        [&](const std::string& address)
        {
            std::lock_guard lock(mutex);
            loadThread = std::this_thread::get_id();
            return TextAsset{address, "catalog", "{}"};
        },
        [&](std::function<void()> work) { dispatcher.Post(std::move(work)); });
    std::optional<std::thread::id> deliveredOn;
    std::string deliveredName;

    provider.GetResourceByKey(
        "Localization(Spain)",
        [&](const TextAsset& asset)
        {
            deliveredOn = std::this_thread::get_id();
            deliveredName = asset.Name;
        },
        [](auto& message) { ADD_FAILURE() << message; });
    // Holds however fast the worker is: a finished load only posts its delivery, and nothing has
    // drained the dispatcher yet.
    EXPECT_FALSE(deliveredOn.has_value()) << "nothing is handed over during the request";

    // Must be an ASSERT, as the next line dereferences the optional.
    ASSERT_TRUE(DrainUntil(dispatcher, [&] { return deliveredOn.has_value(); }));
    EXPECT_EQ(*deliveredOn, std::this_thread::get_id());
    // The worker writes loadThread under this mutex, so it is read under it as well.
    std::lock_guard lock(mutex);
    EXPECT_NE(loadThread, std::this_thread::get_id());
    EXPECT_EQ(deliveredName, "Localization(Spain)");
}

TEST(CatalogAssetsResourceProvider, AFailedLoadReachesTheFailureHandlerOnTheMainThread)
{
    Common::MainThreadDispatcher dispatcher;
    CatalogAssetsResourceProvider<std::string, TextAsset> provider(
        [](const std::string& address) -> TextAsset { throw LocalizationError("no asset at " + address); },
        [&](std::function<void()> work) { dispatcher.Post(std::move(work)); });
    std::optional<std::string> failure;
    std::optional<std::thread::id> failedOn;

    provider.GetResourceByKey(
        "Localization(Spain)", [](auto&) { ADD_FAILURE(); },
        [&](const std::string& message)
        {
            failure = message;
            failedOn = std::this_thread::get_id();
        });

    ASSERT_TRUE(DrainUntil(dispatcher, [&] { return failure.has_value(); }));
    EXPECT_EQ(*failure, "no asset at Localization(Spain)");
    EXPECT_EQ(*failedOn, std::this_thread::get_id());
    // As with the base class, a failed load leaves nothing in the cache.
    EXPECT_FALSE(provider.IsCached("Localization(Spain)"));
}

TEST(CatalogAssetsResourceProvider, DestroyingTheProviderWaitsForItsLoadsAndDropsTheirResults)
{
    Common::MainThreadDispatcher dispatcher;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    bool delivered = false;
    auto provider = std::make_unique<CatalogAssetsResourceProvider<std::string, TextAsset>>(
        [&](const std::string& address)
        {
            std::unique_lock lock(mutex);
            // Keeps the load running until the test sets release, which makes the count of one
            // running load below certain and not a matter of timing.
            released.wait(lock, [&] { return release; });
            return TextAsset{address, "catalog", "{}"};
        },
        [&](std::function<void()> work) { dispatcher.Post(std::move(work)); });
    provider->GetResourceByKey(
        "Localization(French)", [&](auto&) { delivered = true; }, [&](auto&) { delivered = true; });
    EXPECT_EQ(provider->RunningLoads(), 1u);

    {
        // The flag has to be set before the provider is destroyed, since destruction waits for the
        // load and the load waits for the flag. The scope ends the lock early because the worker
        // needs the mutex to wake up; holding it through reset() would block both threads.
        std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    provider.reset();
    // Runs whatever the load managed to post. Without this the check below would pass simply
    // because no callback had a chance to run.
    dispatcher.Drain();

    EXPECT_FALSE(delivered);
}
