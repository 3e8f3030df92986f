/*
 * Keeps the channels, the scheduled notifications and the next id in memory and mirrors them to
 * one JSON file. The constructor loads the file once; after that, a change edits the vectors under
 * _mutex and calls Persist, which rewrites the whole document. Load goes through the small
 * checking readers below, and whatever they throw ends in one place that sets the file aside.
 * _lastWriteError is both the report of a failed write and the sign that memory is ahead of the
 * file, so calls that change nothing still go to Persist while it is set.
 */
#include "platform/system/FileLocalNotifications.h"

#include "log/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <set>
#include <stdexcept>
#include <system_error>

namespace Platform
{

namespace
{

using Json = nlohmann::json;
using Clock = std::chrono::system_clock;

// The file holds something that is not a store of notifications.
class BadNotificationsFile : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

void LogError(const std::string& message)
{
    // The message is passed as an argument, not as the format, so braces in a path or an error
    // text are not taken for placeholders.
    Log::Error("{}", message);
}

// Fire times are written in UTC to the second ("2024-03-06T16:04:09Z"), readable by people and
// by every device binding.
std::string FormatUtc(Clock::time_point time)
{
    using namespace std::chrono;
    // floor rounds towards the past even before 1970: half a second before the epoch becomes
    // 1969-12-31T23:59:59Z. With a cast, which rounds towards zero, the time of day below could
    // come out negative.
    const auto whole = floor<seconds>(time);
    const auto day = floor<days>(whole);
    const year_month_day date{day};
    const hh_mm_ss clock{whole - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

// Accepts exactly the form FormatUtc writes and gives nullopt for anything else: no offsets, no
// fractions, no missing zeros.
std::optional<Clock::time_point> ParseUtc(const std::string& text)
{
    using namespace std::chrono;
    static constexpr std::string_view shape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != shape.size())
    {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < shape.size(); ++i)
    {
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        // A 'd' in the shape stands for one digit; every other character must match itself. Once
        // the loop ends, number() can read its digits without checks.
        if (shape[i] == 'd' ? !isDigit : text[i] != shape[i])
        {
            return std::nullopt;
        }
    }
    const auto number = [&text](std::size_t at, std::size_t length)
    {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i)
        {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    // In "2024-03-06T16:04:09Z" the year is at 0, the month at 5, the day at 8, and the time
    // fields are at 11, 14 and 17.
    const year_month_day date{year{number(0, 4)}, month{static_cast<unsigned>(number(5, 2))},
                              day{static_cast<unsigned>(number(8, 2))}};
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    const int second = number(17, 2);
    // ok() knows the length of months, so 2023-02-29 is refused while 2024-02-29 passes. A leap
    // second written as :60 is refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
    {
        return std::nullopt;
    }
    return time_point_cast<Clock::duration>(sys_days{date} + hours{hour} + minutes{minute} + seconds{second});
}

// The stored form has room for four year digits. The year 10000 would be written with five, and
// ParseUtc would refuse the text by its length at the next load, which sets the whole file aside.
bool IsWritableTime(Clock::time_point time)
{
    using namespace std::chrono;
    const year_month_day date{floor<days>(time)};
    return date.year() >= year{1} && date.year() <= year{9999};
}

// The reference points into the object given, so it is valid only as long as that document lives.
const Json& Member(const Json& object, const char* name)
{
    const auto found = object.find(name);
    if (found == object.end())
    {
        throw BadNotificationsFile(fmt::format("a record has no \"{}\"", name));
    }
    return *found;
}

std::string TextMember(const Json& object, const char* name)
{
    const Json& value = Member(object, name);
    if (!value.is_string())
    {
        throw BadNotificationsFile(fmt::format("\"{}\" is not a text", name));
    }
    return value.get<std::string>();
}

// Both bounds are inclusive, and highest must not be negative because it is compared as unsigned
// below.
int IntegerMember(const Json& object, const char* name, int lowest, int highest)
{
    const Json& value = Member(object, name);
    if (!value.is_number_integer())
    {
        throw BadNotificationsFile(fmt::format("\"{}\" is not an integer", name));
    }
    const auto number = value.get<std::int64_t>();
    // Large unsigned values are tested before the signed copy is trusted: 18446744073709551615
    // turns into -1 as an int64, which the range allowed for "importance" would let through.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(highest))
    {
        throw BadNotificationsFile(fmt::format("\"{}\" is out of range", name));
    }
    if (number < lowest || number > highest)
    {
        throw BadNotificationsFile(fmt::format("\"{}\" is out of range", name));
    }
    return static_cast<int>(number);
}

const Json& ArrayMember(const Json& object, const char* name)
{
    const Json& value = Member(object, name);
    if (!value.is_array())
    {
        throw BadNotificationsFile(fmt::format("\"{}\" is not a list", name));
    }
    return value;
}

const Json& Record(const Json& value)
{
    // Without this test, find() on a number or a list would report a missing member, and the
    // message would mislead.
    if (!value.is_object())
    {
        throw BadNotificationsFile("a record is not an object");
    }
    return value;
}

// One below the largest int, so that the counter can step past the last id without overflowing:
// after 2147483646 is given, _nextId is 2147483647 and Schedule refuses.
constexpr int HighestId = std::numeric_limits<int>::max() - 1;

} // namespace

FileLocalNotifications::FileLocalNotifications(const std::filesystem::path& folder) : _file(folder / FileName)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored); // a failure shows at the first write
    Load();
}

// Runs from the constructor, before another thread can hold the object, and so takes no lock.
void FileLocalNotifications::Load()
{
    std::string problem;
    try
    {
        const auto text = _file.Read();
        if (!text)
        {
            // With no text there is nothing to set aside: the store stays empty and may write.
            return;
        }
        const Json document = Json::parse(*text);
        if (!document.is_object())
        {
            throw BadNotificationsFile("it is not an object");
        }
        // Everything is read into locals first. A bad record anywhere in the file then leaves the
        // members at their empty defaults, never half filled.
        std::vector<NotificationChannel> channels;
        for (const Json& entry : ArrayMember(document, "channels"))
        {
            const Json& record = Record(entry);
            channels.push_back({TextMember(record, "id"), TextMember(record, "name"),
                                TextMember(record, "description"),
                                IntegerMember(record, "importance", std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max())});
        }
        std::vector<ScheduledNotification> scheduled;
        std::set<int> ids;
        for (const Json& entry : ArrayMember(document, "scheduled"))
        {
            const Json& record = Record(entry);
            ScheduledNotification notification;
            notification.Id = IntegerMember(record, "id", 1, HighestId);
            notification.ChannelId = TextMember(record, "channel");
            notification.Notification.Title = TextMember(record, "title");
            notification.Notification.Text = TextMember(record, "text");
            notification.Notification.SmallIcon = TextMember(record, "smallIcon");
            notification.Notification.LargeIcon = TextMember(record, "largeIcon");
            const auto fireTime = ParseUtc(TextMember(record, "fireTime"));
            if (!fireTime)
            {
                throw BadNotificationsFile("\"fireTime\" is not a UTC time such as 2024-03-06T16:04:09Z");
            }
            notification.Notification.FireTime = *fireTime;
            // insert() reports false in second when the id is already in the set, which makes the
            // whole file invalid.
            if (!ids.insert(notification.Id).second)
            {
                throw BadNotificationsFile(fmt::format("the id {} is given twice", notification.Id));
            }
            scheduled.push_back(std::move(notification));
        }
        // One more than HighestId is accepted, as that is the counter saved once the last id has
        // been given.
        const int nextId = IntegerMember(document, "nextId", 1, HighestId + 1);
        _channels = std::move(channels);
        _scheduled = std::move(scheduled);
        // Ids are never given twice, even when the stored counter lags behind the stored ids.
        _nextId = std::max(nextId, ids.empty() ? 1 : *ids.rbegin() + 1);
        return;
    }
    catch (const AtomicFileError& error)
    {
        problem = error.what();
    }
    catch (const Json::exception& error)
    {
        problem = fmt::format("The notifications file is unreadable: {}", error.what());
    }
    catch (const BadNotificationsFile& error)
    {
        problem = fmt::format("The notifications file is unreadable: {}", error.what());
    }
    // Reached only from the handlers, since the paths that succeed return inside the try block.
    _setAsidePath = _file.SetAsideUnreadable(problem, "no notification is scheduled");
    // If the file could not be moved away it is still in its place, and Persist must not write
    // over it.
    _mayWrite = _setAsidePath.has_value();
}

void FileLocalNotifications::RegisterChannel(const NotificationChannel& channel)
{
    std::lock_guard lock(_mutex);
    const auto found = std::find_if(_channels.begin(), _channels.end(),
                                    [&](const auto& known) { return known.Id == channel.Id; });
    if (found != _channels.end())
    {
        // Registering an identical channel costs no write, unless the last write failed; then the
        // call serves as a retry.
        if (*found == channel && _lastWriteError.empty())
        {
            return;
        }
        *found = channel;
    }
    else
    {
        _channels.push_back(channel);
    }
    Persist();
}

// The id counter is left as it is, so the ids of cancelled notifications are not given again.
void FileLocalNotifications::CancelAll()
{
    std::lock_guard lock(_mutex);
    if (_scheduled.empty() && _lastWriteError.empty())
    {
        return;
    }
    _scheduled.clear();
    Persist();
}

// All the checks come before the first change, so a call they refuse leaves the store and the file
// untouched and uses up no id.
int FileLocalNotifications::Schedule(const LocalNotification& notification, const std::string& channelId)
{
    std::lock_guard lock(_mutex);
    const bool knownChannel = std::any_of(_channels.begin(), _channels.end(),
                                          [&](const auto& channel) { return channel.Id == channelId; });
    if (!knownChannel)
    {
        throw std::invalid_argument(fmt::format("No notification channel \"{}\" is registered", channelId));
    }
    if (!IsWritableTime(notification.FireTime))
    {
        throw std::invalid_argument("A notification's fire time must lie between the years 1 and 9999");
    }
    if (_nextId > HighestId)
    {
        throw std::overflow_error("Every notification id has been given");
    }
    ScheduledNotification scheduled{_nextId++, channelId, notification};
    // Memory holds the same whole second as the file: 16:04:09.7 is kept as 16:04:09, so
    // Scheduled() gives equal records before and after a reload.
    scheduled.Notification.FireTime = std::chrono::time_point_cast<Clock::duration>(
        std::chrono::floor<std::chrono::seconds>(notification.FireTime));
    _scheduled.push_back(std::move(scheduled));
    Persist();
    // The id is returned even when the file could not be written: Persist records that failure
    // instead of passing it on, and the notification stays in memory for the next write.
    return _scheduled.back().Id;
}

// Returns a copy made under the lock, so the caller can go through it while other threads make
// changes.
std::vector<NotificationChannel> FileLocalNotifications::Channels() const
{
    std::lock_guard lock(_mutex);
    return _channels;
}

std::vector<ScheduledNotification> FileLocalNotifications::Scheduled() const
{
    std::lock_guard lock(_mutex);
    return _scheduled;
}

std::optional<std::filesystem::path> FileLocalNotifications::SetAsidePath() const
{
    std::lock_guard lock(_mutex);
    return _setAsidePath;
}

std::string FileLocalNotifications::LastWriteError() const
{
    std::lock_guard lock(_mutex);
    return _lastWriteError;
}

// Called with the lock held.
void FileLocalNotifications::Persist()
{
    // Setting the error here also keeps the shortcuts in RegisterChannel and CancelAll from
    // treating the state as saved.
    if (!_mayWrite)
    {
        _lastWriteError =
            fmt::format("Notifications are not saved: the unreadable file \"{}\" could not be set aside",
                        _file.Path().string());
        return;
    }
    Json channels = Json::array();
    for (const auto& channel : _channels)
    {
        channels.push_back(Json{{"id", channel.Id},
                                {"name", channel.Name},
                                {"description", channel.Description},
                                {"importance", channel.Importance}});
    }
    Json scheduled = Json::array();
    for (const auto& entry : _scheduled)
    {
        scheduled.push_back(Json{{"id", entry.Id},
                                 {"channel", entry.ChannelId},
                                 {"title", entry.Notification.Title},
                                 {"text", entry.Notification.Text},
                                 {"smallIcon", entry.Notification.SmallIcon},
                                 {"largeIcon", entry.Notification.LargeIcon},
                                 {"fireTime", FormatUtc(entry.Notification.FireTime)}});
    }
    // The counter is saved with the records: after CancelAll the list is empty, and only "nextId"
    // still tells which ids were used.
    const Json document = {{"nextId", _nextId}, {"channels", channels}, {"scheduled", scheduled}};
    try
    {
        // With the replace handler, invalid UTF-8 in a title or text is written as U+FFFD. The
        // default handler would throw a Json exception, which the catch below does not take.
        _file.Write(document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
        _lastWriteError.clear();
    }
    catch (const AtomicFileError& error)
    {
        _lastWriteError = fmt::format("The notifications could not be saved: {}", error.what());
        LogError(_lastWriteError);
    }
}

} // namespace Platform
