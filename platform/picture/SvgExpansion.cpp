/*
 * Parses an SVG and refuses it when its <use> elements would expand it to more than
 * kMaxSvgElements elements, or when a <use> draws an element that encloses it. An index from id to
 * element is built once, and "#id" references resolve through it. A depth-first walk keeps its own
 * stack and counts each element's subtree, adding the subtree of the element a <use> draws.
 * Finished counts are cached, and the elements on the current path are kept open so that cycles
 * are caught.
 */
#include "platform/picture/internal/SvgExpansion.h"

#include "platform/picture/internal/SvgDocument.h"

#include <pugixml.hpp>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform::internal {

namespace {

using Elements = std::unordered_map<std::string_view, pugi::xml_node>;

// Matches "use" with or without a namespace prefix, such as "svg:use".
bool isUse(const pugi::xml_node& node)
{
    const std::string_view tag = node.name();
    return tag == "use" || tag.ends_with(":use");
}

// The element a <use> draws: its href (SVG 2) or xlink:href naming "#id" in this document.
pugi::xml_node referenceOf(const pugi::xml_node& node, const Elements& byId)
{
    if (!isUse(node))
        return {};
    // xlink:href is read only when href is absent or empty.
    std::string_view href = node.attribute("href").value();
    if (href.empty())
        href = node.attribute("xlink:href").value();
    if (!href.starts_with('#'))
        return {};
    // Only same-document fragments resolve: "#a" looks up "a", and any other form or an unknown id
    // gives an empty node.
    const auto found = byId.find(href.substr(1));
    return found == byId.end() ? pugi::xml_node{} : found->second;
}

Elements elementsById(const pugi::xml_document& document)
{
    Elements byId;
    std::vector<pugi::xml_node> pending{document.document_element()};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        // emplace keeps the first element with a given id that the walk reaches. The stack pops
        // the last child first, so that is not always the first in document order.
        if (const std::string_view id = node.attribute("id").value(); !id.empty())
            byId.emplace(id, node);
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element)
                pending.push_back(child);
        }
    }
    return byId;
}

} // namespace

Status checkSvgExpansion(std::string_view bytes, std::string_view name)
{
    pugi::xml_document document;
    if (Status parsed = parseSvg(document, bytes, name); !parsed)
        return parsed;
    const Elements byId = elementsById(document);

    // Depth first without recursion (the nesting comes from the file): each element counts
    // itself, its children and, for a <use>, the element it draws. Counts are kept per element,
    // so an element referred to many times is walked once.
    struct Frame {
        pugi::xml_node node;
        pugi::xml_node nextChild;
        // Set once the frame's <use> target has been offered, so each frame takes its reference
        // after its children, and at most once.
        bool referenceTaken = false;
        std::uint64_t count = 1;
    };
    // Both sets are keyed by node identity, not by id.
    std::unordered_map<const void*, std::uint64_t> counted;
    std::unordered_set<const void*> open;
    std::vector<Frame> stack;
    const auto tooMany = [name] {
        return notReadableSvg(name, "<use> elements expand it to more than " +
                                        std::to_string(kMaxSvgElements) + " elements");
    };
    const auto enter = [&](const pugi::xml_node& node) {
        open.insert(node.internal_object());
        stack.push_back({node, node.first_child()});
    };
    enter(document.document_element());
    while (!stack.empty()) {
        pugi::xml_node next;
        Frame& top = stack.back();
        if (top.nextChild) {
            next = top.nextChild;
            top.nextChild = top.nextChild.next_sibling();
        } else if (!top.referenceTaken) {
            top.referenceTaken = true;
            next = referenceOf(top.node, byId);
        } else {
            // The frame is copied first because pop_back invalidates top.
            const Frame done = top;
            stack.pop_back();
            open.erase(done.node.internal_object());
            counted.emplace(done.node.internal_object(), done.count);
            if (stack.empty())
                continue;
            stack.back().count += done.count;
            if (stack.back().count > kMaxSvgElements)
                return tooMany();
            continue;
        }
        // An empty node (no reference) or a text or comment node adds nothing.
        if (!next || next.type() != pugi::node_element)
            continue;
        // An open node is an ancestor on the current path, as in <g id="a"><use href="#a"/></g>.
        if (open.contains(next.internal_object()))
            return notReadableSvg(name, "<use> refers to an element that contains it");
        const auto known = counted.find(next.internal_object());
        if (known == counted.end()) {
            enter(next);
            continue;
        }
        // Every count is checked as it grows, so none exceeds twice the limit: no overflow.
        top.count += known->second;
        if (top.count > kMaxSvgElements)
            return tooMany();
    }
    return {};
}

} // namespace platform::internal
