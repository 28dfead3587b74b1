icon_____import_os__ = 0
