"""One area's template. Every module in kinds/ adds its kind of object, through a function build(area)."""
import importlib
from pathlib import Path

from town.qml import Code, Item

KINDS = [importlib.import_module(f"town.kinds.{path.stem}")
         for path in sorted((Path(__file__).parent / "kinds").glob("*.py"))]
PIXELS = 100  # Canvas units in a world unit.


class Area:
    def __init__(self, layout, sprites, content):
        self.key = layout["key"]
        self.layout = layout
        self.content = content  # The folder, for kinds that read tables.
        self._sprites = sprites
        self._groups = {}

    def add(self, group, item):
        """Puts an item, placed relative to the area's origin, under the node named `group`."""
        self._groups.setdefault(group, Item("Node", name=group)).children.append(item)

    def box(self, part):
        """The left, bottom, right and top of a part's picture, in world units from its pivot."""
        if part["sprite"] not in self._sprites:
            raise SystemExit(f"error: {self.key}.json: there is no sprite named {part['sprite']}")
        sprite = self._sprites[part["sprite"]]
        width, height = (side * part.get("scale", 1) / PIXELS for side in sprite["size"])
        across, up = sprite["pivot"]
        across = 1 - across if part.get("flip") else across
        return [-across * width, -up * height, (1 - across) * width, (1 - up) * height]

    def build(self):
        for kind in KINDS:
            kind.build(self)
        (x, y), (open_x, open_y) = self.layout["origin"], self.layout["open"]
        return Item("MapArea", Item("Node", id="areaOpenObj", x=open_x, y=open_y), *self._groups.values(),
                    key=self.key, name=self.key, x=x, y=y, openingPoint=Code("areaOpenObj"))
