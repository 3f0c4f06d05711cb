"""The Town template: the land, the clouds over the areas that are fetched later, and where the camera may go."""
from town.qml import Item, sprite


def cloud_marker(layout):
    x, y = layout["origin"]
    return Item("CloudMarker", *map(sprite, layout["clouds"]), name=f"Clouds_{layout['key']}", mapKey=layout["key"],
                x=x, y=y)


def town(ground, layouts):
    bounds, start = ground["bounds"], layouts[ground["start"]]
    markers = [cloud_marker(layout) for layout in layouts.values() if layout["downloadable"]]
    return Item("Node", Item("Node", *map(sprite, ground["scenery"]), name="ground"), *markers).declare(
        baseAreas=[key for key, layout in layouts.items() if not layout["downloadable"]],
        lowerLeft=[bounds["left"], bounds["bottom"]],
        upperRight=[bounds["right"], bounds["top"]],
        start=[origin + offset for origin, offset in zip(start["origin"], start["open"])])
