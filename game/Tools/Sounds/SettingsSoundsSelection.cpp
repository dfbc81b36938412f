/*
 * Parses the sound table and answers which clip belongs to a sound. FromJson fills the three lists
 * and rejects malformed rows at once; duplicates and missing sounds surface only when that sound
 * is looked up. Each getter first runs Init, which builds the lookups for all three lists, then
 * asks Get for its own list.
 */
#include "Tools/Sounds/SettingsSoundsSelection.h"

#include <nlohmann/json.hpp>

namespace Tools::Sounds {
namespace {

std::vector<SoundWrapper> ReadList(const nlohmann::json& table, const char* field) {
    std::vector<SoundWrapper> list;
    if (!table.contains(field)) return list;
    const auto& rows = table[field];
    if (!rows.is_array()) throw SoundTableError(std::string("Sound table: '") + field + "' is not a list");
    for (const auto& row : rows) {
        if (!row.is_object() || !row.contains("sound") || !row["sound"].is_string() || !row.contains("audio") ||
            !row["audio"].is_string())
            throw SoundTableError(std::string("Sound table: a row of '") + field +
                                  "' needs the strings \"sound\" and \"audio\": " + row.dump());
        const std::string name = row["sound"].get<std::string>();
        const auto sound = GameSoundsFromName(name);
        // One unknown name rejects the whole table, not just its row.
        if (!sound) throw SoundTableError(std::string("Sound table: '") + field + "' names unknown sound \"" + name + '"');
        list.push_back({*sound, row["audio"].get<std::string>()});
    }
    return list;
}

}  // namespace

SettingsSoundsSelection SettingsSoundsSelection::FromJson(const nlohmann::json& table) {
    if (!table.is_object()) throw SoundTableError("Sound table: not a JSON object");
    SettingsSoundsSelection selection;
    selection.soundsClip = ReadList(table, "soundsClip");
    selection.btnEffectClip = ReadList(table, "btnEffectClip");
    selection.gameEffectClip = ReadList(table, "gameEffectClip");
    return selection;
}

void SettingsSoundsSelection::Build(const std::vector<SoundWrapper>& list, Lookup& lookup) {
    // The lists are read only once per lookup, so changes made to them after the first getter call
    // have no effect.
    if (lookup.built) return;
    lookup.built = true;
    // emplace keeps the first row and reports a repeat by returning false. With Water listed as
    // "a" and then "b", clips holds "a" and duplicated holds Water, so Get refuses Water while the
    // list's other sounds still work.
    for (const auto& row : list)
        if (!lookup.clips.emplace(row.sound, row.audio).second) lookup.duplicated.insert(row.sound);
}

void SettingsSoundsSelection::Init() {
    Build(soundsClip, sounds_);
    Build(btnEffectClip, btnEffects_);
    Build(gameEffectClip, gameEffects_);
}

// Returns a reference into the lookup's map, not a copy, so it must not outlive the selection. The
// duplicate check has to come first, since a repeated sound is also found in clips.
const std::string& SettingsSoundsSelection::Get(const Lookup& lookup, const char* listName, GameSounds sound) {
    // A sound listed twice is refused rather than resolved to either row: the table is wrong
    // and nobody can tell which clip was meant.
    if (lookup.duplicated.count(sound))
        throw SoundTableError(std::string("Sound table: ") + std::string(GameSoundsName(sound)) + " is listed twice in " +
                              listName);
    auto it = lookup.clips.find(sound);
    // A value outside the enum has no name, so the message falls back to its number, such as
    // "sound 40".
    if (it == lookup.clips.end())
        throw SoundTableError(std::string("Sound table: ") + listName + " has no " +
                              (GameSoundsName(sound).empty() ? "sound " + std::to_string(static_cast<int>(sound))
                                                             : std::string(GameSoundsName(sound))));
    return it->second;
}

const std::string& SettingsSoundsSelection::GetSoundClip(GameSounds sound) {
    Init();
    return Get(sounds_, "soundsClip", sound);
}

const std::string& SettingsSoundsSelection::GetBtnEffectClip(GameSounds sound) {
    Init();
    return Get(btnEffects_, "btnEffectClip", sound);
}

const std::string& SettingsSoundsSelection::GetGameEffectClip(GameSounds sound) {
    Init();
    return Get(gameEffects_, "gameEffectClip", sound);
}

}  // namespace Tools::Sounds
