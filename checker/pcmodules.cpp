/*
 * Holds the fixed table of modules a {pc:} tag may name, each with the actions it accepts or, for
 * a tool, the attribute it needs, and looks a module up by name. The action arrays are static, and
 * the table's spans point into them, so a returned pointer stays valid for the whole run.
 */
#include "pcmodules.h"

namespace tessavel::checker {

namespace {

constexpr QStringView kContent[] = {u"lists", u"relation", u"hits", u"category", u"position", u"count"};
constexpr QStringView kAnnounce[] = {u"lists", u"count"};
constexpr QStringView kComment[] = {u"lists", u"bang", u"get_comment", u"count"};
constexpr QStringView kLink[] = {u"lists", u"type_list", u"type_lists", u"get_type", u"get_typelist", u"count"};
constexpr QStringView kSpecial[] = {u"lists", u"content_list", u"hits", u"video_lists", u"get_type", u"count"};
constexpr QStringView kVote[] = {u"lists", u"hits", u"show", u"get_vote", u"other_vote", u"count"};
constexpr QStringView kMember[] = {u"favoritelist", u"count"};
constexpr QStringView kWap[] = {u"lists", u"type", u"position", u"count"};
constexpr QStringView kMessage[] = {u"check_new"};

// Tools have no actions. get and block need sql and pos; json and xml need nothing, so only their
// attributes get checked.
constexpr PcModule kModules[] = {
    {u"content", kContent, {}}, {u"announce", kAnnounce, {}}, {u"comment", kComment, {}},
    {u"link", kLink, {}},       {u"special", kSpecial, {}},   {u"vote", kVote, {}},
    {u"member", kMember, {}},   {u"wap", kWap, {}},           {u"message", kMessage, {}},
    {u"get", {}, u"sql"},       {u"json", {}, {}},            {u"xml", {}, {}},
    {u"block", {}, u"pos"},
};

} // namespace

const PcModule *findPcModule(QStringView name)
{
    // Names match exactly and case-sensitively, unlike attribute names. An unknown name gives
    // nullptr.
    for (const PcModule &module : kModules) {
        if (module.name == name)
            return &module;
    }
    return nullptr;
}

} // namespace tessavel::checker
