#pragma once

#include "platform/ui/Node.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform::UI
{

// Raised when no template is registered at a resource path.
class TemplateNotFoundError : public std::runtime_error
{
public:
    explicit TemplateNotFoundError(const std::string& path);
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// View templates by resource path ("Screens/LobbyScreen", "Popups/RulesPopup",
// "Panels/UserInfoPanel", "Views/TableView"): each builder makes a new node subtree, with whatever
// it needs captured when it was registered.
class TemplateRegistry
{
public:
    using Builder = std::function<std::unique_ptr<Node>()>;

    // Registering a path again replaces its builder.
    void Register(const std::string& path, Builder builder);
    bool Has(const std::string& path) const { return _builders.count(path) != 0; }
    std::vector<std::string> Paths() const;

    // A new instance; throws TemplateNotFoundError for an unknown path.
    std::unique_ptr<Node> Instantiate(const std::string& path) const;
    // A new instance added under `parent` as its last child, as its own type; throws
    // std::logic_error when the template builds another type.
    template <typename T> T* InstantiateInto(const std::string& path, Node& parent) const
    {
        std::unique_ptr<Node> node = Instantiate(path);
        if (!dynamic_cast<T*>(node.get()))
        {
            throw std::logic_error("The view template \"" + path + "\" builds another kind of view");
        }
        return static_cast<T*>(parent.Adopt(std::move(node)));
    }

private:
    std::map<std::string, Builder> _builders;
};

} // namespace Platform::UI
