/*
 * Keeps a builder function for each resource path and runs it for every new instance, handing
 * ownership to the caller and throwing instead of returning null.
 */
#include "platform/ui/TemplateRegistry.h"

namespace Platform::UI
{

TemplateNotFoundError::TemplateNotFoundError(const std::string& path)
    : std::runtime_error("No view template is registered at the resource path \"" + path + "\""), _path(path)
{
}

void TemplateRegistry::Register(const std::string& path, Builder builder)
{
    _builders[path] = std::move(builder);
}

std::vector<std::string> TemplateRegistry::Paths() const
{
    std::vector<std::string> paths;
    for (const auto& entry : _builders)
    {
        paths.push_back(entry.first);
    }
    return paths;
}

std::unique_ptr<Node> TemplateRegistry::Instantiate(const std::string& path) const
{
    const auto found = _builders.find(path);
    // An entry with an empty builder counts as missing, since calling it would throw
    // std::bad_function_call instead.
    if (found == _builders.end() || !found->second)
    {
        throw TemplateNotFoundError(path);
    }
    std::unique_ptr<Node> node = found->second();
    if (!node)
    {
        throw std::logic_error("The view template \"" + path + "\" built nothing");
    }
    return node;
}

} // namespace Platform::UI
