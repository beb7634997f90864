#pragma once
// What the key-value store's file holds, read through a connection of its
// own as the next process would: what a kill at this moment would leave.

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/UserDefault.h"

namespace engine {
namespace test {

// The committed value of key as text, or "(none)".
inline std::string committedText(const char* key) {
    std::string out = "(none)";
    sqlite3* db = nullptr;
    const std::string path = UserDefault::getInstance()->getFilePath();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                out = text ? reinterpret_cast<const char*>(text) : "";
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return out;
}

// What the store's file held for `keys` right after each commit made while
// the watch lives: every moment a kill between two commits could leave.
// One watch at a time (it is the store's commit observer).
class CommitWatch {
public:
    explicit CommitWatch(std::vector<std::string> keys) : m_keys(std::move(keys)) {
        UserDefault::getInstance()->setCommitObserver([this](std::uint64_t) {
            std::map<std::string, std::string> held;
            for (const std::string& key : m_keys) held[key] = committedText(key.c_str());
            m_commits.push_back(held);
        });
    }
    ~CommitWatch() {
        if (UserDefault* store = UserDefault::existingInstance()) store->setCommitObserver(nullptr);
    }
    CommitWatch(const CommitWatch&) = delete;
    CommitWatch& operator=(const CommitWatch&) = delete;
    // One map (key -> committed text, "(none)" for none) per commit, in order.
    const std::vector<std::map<std::string, std::string>>& commits() const { return m_commits; }
    void clear() { m_commits.clear(); }

private:
    std::vector<std::string> m_keys;
    std::vector<std::map<std::string, std::string>> m_commits;
};

}  // namespace test
}  // namespace engine
