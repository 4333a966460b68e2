// Metadata of nodes and of the tree (the tree keeps its own on the root, so it survives scene changes).
#include "motor/node.hpp"
#include "motor/scene_tree.hpp"
#include "motor/variant.hpp"

namespace motor {

namespace {
void delete_dictionary(Dictionary* d) { delete d; }
} // namespace

void Node::set_meta(const std::string& key, const Variant& value)
{
    if (!meta_) meta_ = std::unique_ptr<Dictionary, void (*)(Dictionary*)>(new Dictionary(), &delete_dictionary);
    meta_->set(key, value);
}

Variant Node::get_meta(const std::string& key, const Variant& def) const
{
    return meta_ ? meta_->get(key, def) : def;
}

Variant Node::get_meta(const std::string& key) const { return get_meta(key, Variant()); }

bool Node::has_meta(const std::string& key) const { return meta_ && meta_->has(key); }

void Node::remove_meta(const std::string& key)
{
    if (meta_) meta_->erase(key);
}

void SceneTree::set_meta(const std::string& key, const Variant& value) { root_->set_meta(key, value); }
Variant SceneTree::get_meta(const std::string& key, const Variant& def) const { return root_->get_meta(key, def); }
bool SceneTree::has_meta(const std::string& key) const { return root_->has_meta(key); }
void SceneTree::remove_meta(const std::string& key) { root_->remove_meta(key); }

} // namespace motor
