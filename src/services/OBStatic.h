#pragma once

#include <array>
#include <string>

namespace Services
{

// The catalogue of the three tables (table id 0, 1, 2: targets 201, 501 and 1001, with the
// localization keys of their names) and the kind of game being played. The one static state the
// game keeps: it outlives scene reloads. Main thread only.
class OBStatic
{
public:
    OBStatic() = delete;

    static constexpr int TableCount = 3;

    // Choosing the game: from a table id (the lobby), or from the target of a resumed game, whose
    // table is the first with that target (the table stays as it was when none has it).
    // Table ids other than 0, 1 and 2 throw std::out_of_range.
    static void SetMaxScore(int gameID);
    static void SetMaxScore(int maxScore, bool isReconnect);
    static int SetAndGetMaxScore(int gameID);

    // The game being played: its target (101 before any choice) and its table id (0 before any).
    static int GetMaxPoints();
    static int GetGameIndex();

    // The catalogue.
    static int GetScoreByID(int gameID);
    static std::string GetTableMarkKey(int gameID);

    // The localized name of the current table, set by the table when it opens.
    static void SetTableMarkText(std::string text);
    static const std::string& GetTableMarkText();

    // Back to the state of a fresh start; the game itself never needs it (tests do).
    static void ResetToInitialState();

private:
    static constexpr std::array<int, TableCount> _maxScores{201, 501, 1001};
    static constexpr std::array<const char*, TableCount> _tableMarkKeys{
        "game-structure-micro-table", "game-structure-classic-table", "game-structure-professional-table"};
    static constexpr int InitialMaxScore = 101;

    static int _maxScore;
    static int _gameIndex;
    static std::string _tableMarkText;
};

} // namespace Services
