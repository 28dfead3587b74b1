script_pay_troops = 0
