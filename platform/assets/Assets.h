#pragma once

#include "platform/assets/Catalogue.h"
#include "platform/core/Json.h"
#include "platform/core/Waits.h"

#include <memory>

// An asset type names its folder of the content, `static constexpr std::string_view Folder`. It is read from JSON
// like any record unless it has `static std::shared_ptr<T> Load(const AssetFile&)`, which throws `ReadError`. If it
// has `void OnEnable()`, that runs once after reading: the place to build look-up tables.

namespace Platform {

/// A loaded asset, shared and read-only; dropping it releases it. An authored field of this type is an address, or
/// the asset itself written in place.
template <class T>
using Asset = std::shared_ptr<const T>;

template <class T>
concept AssetType = requires { T::Folder; };

/// How to load one type of asset.
struct AssetKind {
    std::string_view folder;
    std::shared_ptr<const void> (*load)(const AssetFile&);
};

namespace Detail {

template <class T>
Asset<T> ReadAsset(JsonNode a_node) {
    auto asset = std::make_shared<T>();
    ReadValue(a_node, *asset);
    if constexpr (requires { asset->OnEnable(); }) asset->OnEnable();
    return asset;
}

template <class T>
std::shared_ptr<const void> LoadAsset(const AssetFile& a_file) {
    if constexpr (requires { T::Load(a_file); })
        return T::Load(a_file);
    else
        return ReadAsset<T>(a_file.ReadJson().Root());
}

template <class T>
inline constexpr AssetKind KindOf{T::Folder, &LoadAsset<T>};

std::shared_ptr<const void> GetAsset(const AssetKind& a_kind, std::string_view a_address);
std::shared_ptr<const void> GetAsset(const AssetKind& a_kind, std::string_view a_address, std::string& o_problem);
std::shared_ptr<const void> RequireAsset(const AssetKind& a_kind, JsonNode a_address);
bool RegisterAssetKind(const AssetKind& a_kind);

} // namespace Detail

namespace Assets {

/// The engine's catalogue.
Catalogue& Files();

/// What becomes of the run when a file that the content lists does not load, given the problem in one line that
/// names the file. An unknown address is not such a file: it only logs an error.
using BrokenFileHandler = void (*)(std::string_view a_problem);
/// Until an engine is given one, the problem is logged as an error and the file gives nothing. Gives the one before.
BrokenFileHandler HandleBrokenFiles(BrokenFileHandler a_handler);
/// Hands the problem to the handler: for a reader of content that does not load its file through `Get`.
void ReportBroken(std::string_view a_problem);

/// Loads at once; a file is read once a run. An unknown address logs one error and gives null; a listed file that
/// does not load goes to the handler above, and gives null.
template <AssetType T>
Asset<T> Get(std::string_view a_address) {
    return std::static_pointer_cast<const T>(Detail::GetAsset(Detail::KindOf<T>, a_address));
}

/// The same, but a problem is handed back in one line, and neither logged nor handed to the handler above, for a
/// caller that has more to say of it and ends the run itself.
template <AssetType T>
Asset<T> Get(std::string_view a_address, std::string& o_problem) {
    return std::static_pointer_cast<const T>(Detail::GetAsset(Detail::KindOf<T>, a_address, o_problem));
}

/// The same, finishing in the next frame.
template <AssetType T>
Task<Asset<T>> LoadAsync(std::string a_address) {
    co_await LoadTime();
    co_return Get<T>(a_address);
}

/// For a file that names another: throws a `ReadError` at the place of the address.
template <AssetType T>
Asset<T> Require(JsonNode a_address) {
    return std::static_pointer_cast<const T>(Detail::RequireAsset(Detail::KindOf<T>, a_address));
}

/// Whether the address names a file. Reads nothing and logs nothing.
template <AssetType T>
bool Has(std::string_view a_address) {
    return Files().Find(T::Folder, a_address) != nullptr;
}

/// Loads every file of every registered type, handing on what does not load, and says how many files that was.
int LoadEverything();

} // namespace Assets

template <AssetType T>
struct JsonReader<std::shared_ptr<const T>> {
    static void Read(JsonNode a_node, Asset<T>& o_asset) {
        if constexpr (!requires(const AssetFile& a_file) { T::Load(a_file); }) {
            if (a_node.IsObject()) {
                o_asset = Detail::ReadAsset<T>(a_node);
                return;
            }
        }
        o_asset = a_node.IsNull() ? nullptr : Assets::Require<T>(a_node);
    }
};

} // namespace Platform

/// In the .cpp of an asset type that has its folder to itself: makes the content check load the whole folder.
#define REGISTER_ASSET(Type)                                                                                           \
    [[maybe_unused]] static const bool g_registered##Type =                                                            \
        ::Platform::Detail::RegisterAssetKind(::Platform::Detail::KindOf<Type>);
