; Functions defined with arguments are applied by beta reduction, also when
; preprocessing is off; values of applications follow the model.
; EXPECT: sat
; EXPECT: (((f a) #b0011))
; EXPECT: (((g a b) #b1001))
; EXPECT: (((h b) #b0001))
; EXPECT: unsat
; OPTIONS:
; OPTIONS: no-preprocess
; OPTIONS: produce-unsat-cores
(set-logic QF_BV)
(set-option :produce-models true)
(declare-const a (_ BitVec 4))
(declare-const b (_ BitVec 4))
(define-fun f ((x (_ BitVec 4))) (_ BitVec 4) (bvadd x #x1))
(define-fun g ((x (_ BitVec 4)) (y (_ BitVec 4))) (_ BitVec 4) (bvmul (f x) y))
(define-fun h ((x (_ BitVec 4))) (_ BitVec 4) (f (g x (f x))))
(assert (= (f a) #x3))
(assert (= (g a b) #x9))
(check-sat)
(get-value ((f a)))
(get-value ((g a b)))
(get-value ((h b)))
(assert (= (h b) (f b)))
(check-sat)
