from _dakouwa import dakouwa

model = dakouwa(look=1)
