/*
 * Loads assets by kind and address and shares them through a cache. Load looks up the address,
 * then the file, and LoadFile calls the kind's loader only if that file has no entry yet. A
 * ReadError becomes a report and null, a text for the caller, or a failure at the JSON node that
 * named the asset, depending on the entry point. LoadEverything goes through the same path for
 * each registered kind.
 */
#include "platform/assets/Assets.h"

#include "platform/core/Containers.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <utility>

namespace Platform {

namespace {

struct Cache {
    /// By the address as it was asked for, so that a repeated load is one look-up.
    std::map<const AssetKind*, StringMap<std::shared_ptr<const void>>> byAddress;
    // Lets addresses that lead to one file share one asset. A null entry marks a load in progress.
    std::map<std::pair<const AssetKind*, const AssetFile*>, std::shared_ptr<const void>> byFile;
};

struct BrokenFiles {
    Assets::BrokenFileHandler handler = nullptr;
};

std::vector<const AssetKind*>& RegisteredKinds() {
    // Built at first use, so kinds can register during static initialisation in any order.
    static std::vector<const AssetKind*> kinds;
    return kinds;
}

std::shared_ptr<const void> LoadFile(const AssetKind& a_kind, const AssetFile& a_file) {
    auto& byFile = EngineState<Cache>().byFile;
    // The empty entry goes in before the loader runs. If A loads B and B asks for A, the second
    // request finds A still null and fails instead of recursing forever. Map iterators survive the
    // insertions of nested loads.
    const auto [entry, isNew] = byFile.try_emplace({&a_kind, &a_file});
    if (!isNew && !entry->second) throw ReadError(fmt::format("{}: refers to itself", a_file.Name()));
    try {
        if (isNew) entry->second = a_kind.load(a_file);
    } catch (const ReadError&) {
        // Left in place, the null entry would make the next request claim that the file refers to
        // itself.
        byFile.erase(entry);
        throw;
    }
    return entry->second;
}

std::shared_ptr<const void> Load(const AssetKind& a_kind, std::string_view a_address) {
    auto& byAddress = EngineState<Cache>().byAddress[&a_kind];
    if (const auto found = byAddress.find(a_address); found != byAddress.end()) return found->second;
    const AssetFile* file = Assets::Files().Find(a_kind.folder, a_address);
    if (!file) throw ReadError(fmt::format("Unknown address \"{}\" in {}/", a_address, a_kind.folder));
    // The address is stored only after the load succeeds, so a failed one is tried again next
    // time.
    return byAddress.emplace(a_address, LoadFile(a_kind, *file)).first->second;
}

} // namespace

std::shared_ptr<const void> Detail::GetAsset(const AssetKind& a_kind, std::string_view a_address) {
    std::string problem;
    std::shared_ptr<const void> asset = GetAsset(a_kind, a_address, problem);
    if (problem.empty()) return asset;
    // What the content does not have may be asked for by a save or by code; what it has must load.
    if (Assets::Files().Find(a_kind.folder, a_address))
        Assets::ReportBroken(problem);
    else
        Log::Error(problem);
    return nullptr;
}

std::shared_ptr<const void> Detail::GetAsset(const AssetKind& a_kind, std::string_view a_address,
                                             std::string& o_problem) {
    // Success leaves o_problem untouched, so a caller that tests it must pass it in empty.
    try {
        return Load(a_kind, a_address);
    } catch (const ReadError& error) {
        o_problem = error.what();
        return nullptr;
    }
}

std::shared_ptr<const void> Detail::RequireAsset(const AssetKind& a_kind, JsonNode a_address) {
    const std::string_view address = a_address.AsString();
    try {
        return Load(a_kind, address);
    } catch (const ReadError& error) {
        // Puts the failure at the place that refers to the asset. No value follows, so this relies
        // on Fail not returning.
        a_address.Fail(error.what());
    }
}

bool Detail::RegisterAssetKind(const AssetKind& a_kind) {
    auto& kinds = RegisteredKinds();
    // Sorted by folder, so the order in LoadEverything does not hang on the order of registration.
    // Only the address is kept, so the kind must outlive the list.
    kinds.insert(std::ranges::upper_bound(kinds, a_kind.folder, {}, &AssetKind::folder), &a_kind);
    return true;
}

Assets::BrokenFileHandler Assets::HandleBrokenFiles(BrokenFileHandler a_handler) {
    // Returns the former handler, so that a caller can put it back.
    return std::exchange(EngineState<BrokenFiles>().handler, a_handler);
}

void Assets::ReportBroken(std::string_view a_problem) {
    if (const BrokenFileHandler handler = EngineState<BrokenFiles>().handler)
        handler(a_problem);
    else
        Log::Error(a_problem);
}

Catalogue& Assets::Files() {
    return EngineState<Catalogue>();
}

int Assets::LoadEverything() {
    int count = 0;
    for (const AssetKind* kind : RegisteredKinds()) {
        for (const std::string& address : Files().Addresses(kind->folder)) {
            // The result can be dropped because the cache keeps it. A failure is reported inside,
            // and its address still counts.
            Detail::GetAsset(*kind, address);
            ++count;
        }
    }
    return count;
}

} // namespace Platform
