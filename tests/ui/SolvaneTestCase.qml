// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// What every test of the module's items does: make an item, find its parts by name, and place one
// item in another's coordinates.
import QtQuick
import QtTest

TestCase {
    id: testCase

    when: windowShown

    /// Where `make` puts the items it makes: the item around the test, or the test itself.
    property Item home: parent ? parent : testCase

    /// An instance of `component` with `properties`, destroyed after the test; fails the test when
    /// it does not load.
    function make(component: Component, properties: var): var {
        const item = testCase.createTemporaryObject(component, testCase.home, properties || {});
        testCase.verify(item, (component.url || "the component") + " did not load");
        return item;
    }

    /// The descendant of `item` named `name`; fails the test when there is none.
    function part(item: var, name: string): var {
        const found = testCase.findChild(item, name);
        testCase.verify(found, "no " + name + " in " + (item.objectName || item));
        return found;
    }

    /// `item`'s bounds in `target`'s coordinates.
    function rectIn(item: var, target: var): rect {
        const r = item.mapToItem(target, 0, 0, item.width, item.height);
        return Qt.rect(r.x, r.y, r.width, r.height);
    }
}
