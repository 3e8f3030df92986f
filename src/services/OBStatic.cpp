/*
 * Keeps the current target and table id side by side in static fields, set together from a table
 * id or separately from a resumed target. Table ids are checked before they index the catalogue,
 * so a bad one throws with the state unchanged.
 */
#include "services/OBStatic.h"

#include <stdexcept>
#include <string>

namespace Services
{

int OBStatic::_maxScore = OBStatic::InitialMaxScore;
int OBStatic::_gameIndex = 0;
std::string OBStatic::_tableMarkText;

namespace
{
void CheckTableId(int gameID)
{
    if (gameID < 0 || gameID >= OBStatic::TableCount)
    {
        throw std::out_of_range("There is no table " + std::to_string(gameID) + "; tables are 0, 1 and 2.");
    }
}
} // namespace

void OBStatic::SetMaxScore(int gameID)
{
    CheckTableId(gameID);
    _maxScore = _maxScores[static_cast<std::size_t>(gameID)];
    _gameIndex = gameID;
}

void OBStatic::SetMaxScore(int maxScore, bool /*isReconnect*/)
{
    // The target is kept even when no table has it: 501 gives table 1, while 301 changes only the
    // target.
    _maxScore = maxScore;
    for (int id = 0; id < TableCount; ++id)
    {
        if (_maxScores[static_cast<std::size_t>(id)] == maxScore)
        {
            _gameIndex = id;
            return;
        }
    }
}

int OBStatic::SetAndGetMaxScore(int gameID)
{
    SetMaxScore(gameID);
    return _maxScore;
}

int OBStatic::GetMaxPoints()
{
    return _maxScore;
}

int OBStatic::GetGameIndex()
{
    return _gameIndex;
}

int OBStatic::GetScoreByID(int gameID)
{
    CheckTableId(gameID);
    return _maxScores[static_cast<std::size_t>(gameID)];
}

std::string OBStatic::GetTableMarkKey(int gameID)
{
    CheckTableId(gameID);
    return _tableMarkKeys[static_cast<std::size_t>(gameID)];
}

void OBStatic::SetTableMarkText(std::string text)
{
    _tableMarkText = std::move(text);
}

const std::string& OBStatic::GetTableMarkText()
{
    return _tableMarkText;
}

void OBStatic::ResetToInitialState()
{
    // 101 is no table's target, so until a choice is made GetMaxPoints differs from
    // GetScoreByID(0), which is 201.
    _maxScore = InitialMaxScore;
    _gameIndex = 0;
    _tableMarkText.clear();
}

} // namespace Services
