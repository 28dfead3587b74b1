script_fallbacks = 0
