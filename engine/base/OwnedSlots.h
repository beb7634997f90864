#pragma once
// Owns records that each know their slot (a member `index`), for a service
// that keeps one record per node and must free them all when it goes.
//
// Removing a record leaves a hole instead of moving the last record into its
// slot: the last record belongs to some other node, far away in memory, and
// taking a whole scene down would otherwise touch one such record per node
// for nothing. Holes are dropped when the records next grow and holes are
// half the slots (so the records that stay are moved, and touched, once per
// doubling), and at once when every slot is a hole, which touches nothing.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <typename T>
class OwnedSlots {
public:
    T* add(std::unique_ptr<T> record) {
        if (m_holes > 0 && m_holes * 2 >= m_slots.size()) dropHoles();
        record->index = static_cast<decltype(record->index)>(m_slots.size());
        m_slots.push_back(std::move(record));
        return m_slots.back().get();
    }
    // Frees `record`, which this owns.
    void remove(T* record) {
        m_slots[record->index].reset();
        if (++m_holes == m_slots.size()) clear();
    }
    // Slots, holes included; at(i) is null for a hole.
    std::size_t slots() const { return m_slots.size(); }
    T* at(std::size_t i) const { return m_slots[i].get(); }
    void clear() {
        m_slots.clear();
        m_holes = 0;
    }

private:
    void dropHoles() {
        std::size_t n = 0;
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (!m_slots[i]) continue;
            m_slots[i]->index = static_cast<decltype(m_slots[i]->index)>(n);
            if (i != n) m_slots[n] = std::move(m_slots[i]);
            ++n;
        }
        m_slots.resize(n);
        m_holes = 0;
    }

    std::vector<std::unique_ptr<T>> m_slots;
    std::size_t m_holes = 0;
};

}  // namespace engine
