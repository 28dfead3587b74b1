# not a Python name: "icon_\"); import os #" = 0
