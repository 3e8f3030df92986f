/*
 * Requests the sprite for a key from the provider and shows it when the callback brings it, which
 * may be after the picture has changed or gone. Joining a stage subscribes Refresh to the
 * language, and leaving it or being destroyed ends that. Two guards in the callback decide whether
 * a sprite still counts: the _self token and the request number.
 */
#include "localization/widgets/LocalizedImage.h"

#include "log/Log.h"

#include <stdexcept>

namespace Localization
{

LocalizedImage::LocalizedImage(std::string name, ILocalizationProvider& localizationProvider,
                               std::string localizationKey)
    : Picture(std::move(name)), _localizationProvider(localizationProvider),
      _localizationKey(std::move(localizationKey))
{
}

void LocalizedImage::SetLocalizationKey(std::string key)
{
    _localizationKey = std::move(key);
    // While the picture is not following, the key is only stored.
    if (IsFollowingLanguage())
    {
        Refresh();
    }
}

void LocalizedImage::Refresh()
{
    if (_localizationKey.empty())
    {
        return;
    }
    // With request 1 pending, a language change makes request 2; when sprite 1 arrives, 1 no
    // longer equals 2 and it is dropped.
    const unsigned long request = ++_request;
    // The callback holds this weak pointer instead of "this", which could dangle by the time the
    // sprite arrives.
    std::weak_ptr<LocalizedImage*> self = _self;
    try
    {
        _localizationProvider.GetLocalizedSpriteByKey(_localizationKey,
                                                      [self, request](const LocalizedSprite& sprite)
                                                      {
                                                          const auto image = self.lock();
                                                          if (image && (*image)->_request == request &&
                                                              !(*image)->IsDestroyed())
                                                          {
                                                              (*image)->SetSprite(sprite);
                                                          }
                                                      });
    }
    catch (const std::exception& error)
    {
        Log::Error("{}: {}", Name(), error.what());
    }
}

void LocalizedImage::OnStageChanged()
{
    Picture::OnStageChanged();
    if (GetStage() && !IsDestroyed())
    {
        _onLanguageChanged =
            _localizationProvider.Language().Subscribe([this](const LocalizationLanguage&) { Refresh(); });
    }
    else
    {
        _onLanguageChanged.Dispose();
    }
}

void LocalizedImage::OnDestroy()
{
    _onLanguageChanged.Dispose();
    // Expires the weak pointer in every pending callback before the base class tears down.
    _self.reset();
    Picture::OnDestroy();
}

} // namespace Localization
