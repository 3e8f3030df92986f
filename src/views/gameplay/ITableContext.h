#pragma once

#include "views/gameplay/TableServices.h"

namespace Views::Gameplay
{

// What a table view holds for as long as it lives: the objects of that one table (its room state
// and its popup manager) and the services its controllers are made with. The composition root
// makes one for each table.
class ITableContext
{
public:
    virtual ~ITableContext() = default;
    virtual const TableServices& Services() const = 0;
};

} // namespace Views::Gameplay
