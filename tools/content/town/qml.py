"""Just enough to write QML from Python."""
import json


class Code(str):
    """A value that is written as it stands, such as an id."""


class Item:
    """Item("Sprite", child, child, x=1, sprite="town_well"). A property that is None is left out."""

    def __init__(self, kind, *children, **properties):
        self.kind = kind
        self.children = list(children)
        self.properties = properties
        self.declared = {}

    def declare(self, **properties):
        """Adds properties that the item's type does not have."""
        self.declared.update(properties)
        return self

    def lines(self):
        settings = [f"{name}: {Code(value) if name == 'id' else binding(value)}"
                    for name, value in self.properties.items() if value is not None]
        settings += [f"property var {name}: {binding(value)}" for name, value in self.declared.items()]
        if not self.children:
            return [f"{self.kind} {{ {'; '.join(settings)} }}"]
        body = settings + [line for child in self.children for line in child.lines()]
        return [f"{self.kind} {{", *(f"    {line}" for line in body), "}"]


def literal(value):
    if isinstance(value, Code):
        return value
    if isinstance(value, dict):
        return "{ " + ", ".join(f"{name}: {literal(member)}" for name, member in value.items()) + " }"
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(map(literal, value)) + "]"
    return json.dumps(round(value, 3) if isinstance(value, float) else value)


def binding(value):
    # Without the brackets an object would be read as a block of code.
    return f"({literal(value)})" if isinstance(value, dict) else literal(value)


def document(root):
    return "\n".join(["// Generated from content/town/. Do not edit.", "import Orvale", "", *root.lines(), ""])


def look(part):
    """The properties of a Sprite that shows a part of a layout."""
    scale = part.get("scale", 1)
    return {"sprite": part["sprite"], "flipX": part.get("flip") or None, "scale": scale if scale != 1 else None}


def place(part, origin=(0, 0)):
    """The properties that put an item where a part of a layout lies, under a parent that stands at `origin`."""
    return {"x": part["x"] - origin[0], "y": part["y"] - origin[1], "order": part.get("order")}


def sprite(part, origin=(0, 0)):
    return Item("Sprite", **look(part), **place(part, origin))
