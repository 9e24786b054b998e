#pragma once

#include <QStringView>

#include <span>

namespace tessavel::checker {

// What a {pc:module} tag can reach: the modules of V9.6 with their actions,
// and the tools, which take no action but one attribute of their own.
struct PcModule
{
    QStringView name;
    std::span<const QStringView> actions; // empty for a tool
    QStringView requiredAttribute;        // a tool's own attribute, such as sql; may be empty
};

// The module of that name, or nullptr.
const PcModule *findPcModule(QStringView name);

} // namespace tessavel::checker
